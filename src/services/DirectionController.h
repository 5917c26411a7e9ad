#pragma once

#include "engine/Vector2.h"
#include "game/GameBehaviour.h"
#include "lib/Directional.h"
#include "lib/Timer.h"

namespace vyr {

// Reads a direction from a swipe or an arrow key (or WASD) and hands it to its receiver. Its owner calls
// HandleInput once a frame; nothing in the game does yet.
class DirectionController : public GameBehaviour {
public:
    class Receiver {
    public:
        virtual ~Receiver() = default;
        virtual void Go(Direction direction) = 0;
    };

    Receiver* controlled = nullptr;
    Timer longPress{0.3f};
    float dragWidthCM = 0.2f;
    engine::Vector2 lastMousePos;
    bool isDragging = false;
    float ScreenWidth = 0.0f;
    // Pixels a swipe must travel.
    float minDrag = 0.0f;
    bool hasMoved = false;

    void Setup(Receiver& receiver) { controlled = &receiver; }
    void HandleInput();
    // The threshold is dragWidthCM on the screen: that many centimetres at the screen's dots per inch.
    void UpdateScreenSize(bool force);

protected:
    void OnInitialize() override { hasMoved = false; }

private:
    void Send(Direction direction);
};

} // namespace vyr
