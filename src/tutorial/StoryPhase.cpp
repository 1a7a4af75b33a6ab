#include "tutorial/StoryPhase.h"

StoryPhase* StoryPhase::create(int, int) {
    return nullptr;
}

void StoryPhase::playStep1() {}
void StoryPhase::playStep2() {}
void StoryPhase::playStep3(float) {}
