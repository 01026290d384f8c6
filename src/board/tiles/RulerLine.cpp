/*
 * Crossfades neighbouring shapes by a fixed step per frame, so a `speed` of 20 takes five frames
 * per shape, and stops after the last one unless `cycle` is set.
 */
#include "board/tiles/RulerLine.h"

void RulerLine::update() {
    if (!animate)
        return;
    _currentBlendShapeValue = std::min(_currentBlendShapeValue + speed, FULL_WEIGHT);
    const int weight = static_cast<int>(_currentBlendShapeValue);
    _setWeight(_currentIndex > startIndex ? _currentIndex - 1 : _maxIndex, static_cast<int>(FULL_WEIGHT) - weight);
    _setWeight(_currentIndex, weight);
    if (_currentBlendShapeValue < FULL_WEIGHT)
        return;

    _currentBlendShapeValue = 0;
    if (++_currentIndex > _maxIndex) {
        _currentIndex = startIndex;
        animate = cycle;
    }
}
