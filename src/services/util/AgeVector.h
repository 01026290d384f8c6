#pragma once

/// A plane vector whose operations change it in place, unless they return a new one. Angles are radians unless the
/// name says "Deg".
struct AgeVector {
    AgeVector(float setX = 0, float setY = 0) : x(setX), y(setY) {}

    void Copy(const AgeVector& v);
    void Set(float setX, float setY);
    void Add(const AgeVector& v);
    void Sub(const AgeVector& v);
    void MulScalar(float i);
    bool isEqual(const AgeVector& v, float aprox) const;
    float Len() const;
    float Len2() const;
    void TrimLen(float maxLen);
    AgeVector ProjOnVec(const AgeVector& v) const;
    float ProjOnScalar(const AgeVector& v) const;
    float Dot(const AgeVector& v) const;
    /// The zero vector stays zero.
    AgeVector Norm() const;
    void NormThis();
    void LerpThis(const AgeVector& v, float s);
    void Rot(float ang);
    void RotDeg(float ang);
    /// In (-180, 180].
    float GetAngleDeg() const;
    float GetAngle() const;
    /// In [0, 360).
    float GetAngleDegNorm() const;
    float GetAngleNorm() const;

    float x;
    float y;
};
