#pragma once

namespace AgeMath {

/// Both bounds are excluded.
bool inRange(float Num, float lRange, float uRange);
/// A tie gives `Val2`.
float getClosest(float arg, float Val1, float Val2);
/// A whole number of steps above `clow`; the two ends are half as likely as the others.
float Random(float clow, float chigh);
int RandomInt(int clow, int chigh);
/// -1 or 1.
int RandomSint();
bool aproxEqual(float Num, float aNum, float aprox);
/// From the range A..B to the range C..D.
float RemapVal(float val, float A, float B, float C, float D);
/// Not clamped.
float Lerp(float cx, float cy, float s);
/// Whether two closed segments meet in one point; parallel ones never do.
bool IsLinesCross(float x11, float y11, float x12, float y12, float x21, float y21, float x22, float y22);

} // namespace AgeMath
