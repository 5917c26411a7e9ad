#pragma once

#include "engine/RaycastHit2D.h"
#include "engine/Vector2.h"

#include <limits>
#include <span>

namespace engine {

class Collider2D;
class World;

// Queries of the current world's enabled colliders, and the per-step trigger contacts. The queries fill
// the caller's buffer and return how many they wrote (never more than it holds), so they allocate nothing.
// Layer masks select colliders by their object's layer.
class Physics2D {
public:
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Whether queries find triggers too (they do unless switched off).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    // Colliders touching the circle.
    static int OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider2D*> results,
                                     int layerMask = AllLayers);
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = AllLayers);
    static int OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results, int layerMask = AllLayers);
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
    // Hits along the ray, nearest first (the nearest ones when the buffer is short). A ray of length 0
    // finds the colliders at its origin.
    static int RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                               float distance = Infinity, int layerMask = AllLayers);
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                int layerMask = AllLayers);

    // Pairs of layers whose colliders never make trigger contacts.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // One step of trigger contacts for the world (its physics step runs this).
    static void Simulate(World& world);
    // The trigger contacts in the world now.
    static int ContactCount(const World& world);

    // Settings back to the start (tests).
    static void Reset();
};

} // namespace engine
