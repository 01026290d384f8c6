/*
 * Plane-vector arithmetic in which the in-place operations write through Set. Its arguments are
 * worked out before either coordinate changes, so a vector can safely be added to or subtracted
 * from itself. Lengths build on Dot, and the angle variants convert or shift the result of
 * GetAngle.
 */
#include "services/util/AgeVector.h"

#include "platform/core/Math.h"
#include "services/util/AgeMath.h"

namespace {

// Corrects by one turn at most, which is enough for atan2 results: -90 becomes 270. The second
// test catches a tiny negative angle whose sum rounds up to a full turn, and makes it 0.
float withinTurn(float angle, float fullTurn) {
    const float positive = angle < 0 ? angle + fullTurn : angle;
    return positive >= fullTurn ? positive - fullTurn : positive;
}

} // namespace

void AgeVector::Copy(const AgeVector& v) {
    Set(v.x, v.y);
}

void AgeVector::Set(float setX, float setY) {
    x = setX;
    y = setY;
}

void AgeVector::Add(const AgeVector& v) {
    Set(x + v.x, y + v.y);
}

void AgeVector::Sub(const AgeVector& v) {
    Set(x - v.x, y - v.y);
}

void AgeVector::MulScalar(float i) {
    Set(x * i, y * i);
}

bool AgeVector::isEqual(const AgeVector& v, float aprox) const {
    // Compares each axis on its own, so the tolerance is a square and not a circle.
    return AgeMath::aproxEqual(x, v.x, aprox) && AgeMath::aproxEqual(y, v.y, aprox);
}

float AgeVector::Len() const {
    return std::sqrt(Len2());
}

float AgeVector::Len2() const {
    return Dot(*this);
}

void AgeVector::TrimLen(float maxLen) {
    // Comparing squares saves a root for vectors that are short enough. With a limit of 2.5, (3,
    // 4) becomes (1.5, 2).
    if (Len2() > maxLen * maxLen) {
        NormThis();
        MulScalar(maxLen);
    }
}

AgeVector AgeVector::ProjOnVec(const AgeVector& v) const {
    AgeVector projection = v.Norm();
    projection.MulScalar(ProjOnScalar(v));
    return projection;
}

float AgeVector::ProjOnScalar(const AgeVector& v) const {
    // The vector projected on must not be zero, because its length is the divisor; ProjOnVec
    // depends on this too.
    return Dot(v) / v.Len();
}

float AgeVector::Dot(const AgeVector& v) const {
    return x * v.x + y * v.y;
}

AgeVector AgeVector::Norm() const {
    const float length = Len();
    return length == 0 ? *this : AgeVector(x / length, y / length);
}

void AgeVector::NormThis() {
    Copy(Norm());
}

void AgeVector::LerpThis(const AgeVector& v, float s) {
    Set(AgeMath::Lerp(x, v.x, s), AgeMath::Lerp(y, v.y, s));
}

void AgeVector::Rot(float ang) {
    // Both coordinates need the old x and y, so they must not be assigned one by one. A positive
    // angle turns (1, 0) towards (0, 1).
    Set(x * std::cos(ang) - y * std::sin(ang), x * std::sin(ang) + y * std::cos(ang));
}

void AgeVector::RotDeg(float ang) {
    Rot(ang * math::PI / 180);
}

float AgeVector::GetAngleDeg() const {
    return GetAngle() / math::PI * 180;
}

float AgeVector::GetAngle() const {
    return std::atan2(y, x);
}

float AgeVector::GetAngleDegNorm() const {
    return withinTurn(GetAngleDeg(), 360);
}

float AgeVector::GetAngleNorm() const {
    return withinTurn(GetAngle(), 2 * math::PI);
}
