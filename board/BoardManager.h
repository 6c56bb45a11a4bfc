#pragma once
// The board of the running level. It comes with the board; the level data only reads the special
// drops of the board in play.
#include <map>

#include "board/BoardPosition.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "level/MapDataGeneratorSpecialDrop.h"

class BoardManager : public engine::Component {
public:
    static inline engine::Ref<BoardManager> main;

    std::map<BoardPosition, MapDataGeneratorSpecialDrop> dicGeneratorSpecialDrop;
};
