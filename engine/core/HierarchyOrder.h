#pragma once
// The depth-first order of the scene tree (scenes in load order, roots in scene order,
// children in sibling order), as comparable paths of indices.
#include <vector>

namespace engine {

class Transform;

class HierarchyOrder {
public:
    using Path = std::vector<int>;
    // Replaces out with the path of t.
    static void Of(const Transform* t, Path& out);
    static Path Of(const Transform* t) {
        Path p;
        Of(t, p);
        return p;
    }
    // True when a comes before b in depth-first order (an ancestor before its descendants).
    static bool Less(const Path& a, const Path& b);
};

}  // namespace engine
