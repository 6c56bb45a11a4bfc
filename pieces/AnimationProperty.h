#pragma once
// The settings of one idle-animation queue entry.
class AnimationProperty {
public:
    // Triggers already scheduled in this pass, shared by every object of the entry.
    int aniCount = 0;
    bool isLoop = false;
    // Triggers per object.
    int numOfAni = 1;
    // How many objects to animate; -1 means all.
    int numOfAniObj = -1;
    // Seconds the queue waits after starting the entry.
    float time = 0;
};
