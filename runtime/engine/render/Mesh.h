#pragma once
// Mesh: vertex data held as given (positions, normals, uv, colours, triangles); nothing is drawn
// from it here. An engine asset in the object registry: Create hands it to the engine's
// HeadlessRenderer.

#include "runtime/engine/core/Object.h"
#include "runtime/engine/math/Bounds.h"
#include "runtime/engine/math/Color.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector3.h"

#include <vector>

namespace engine {

class Mesh : public Object {
public:
    static Mesh* Create();
    std::string GetTypeName() const override { return "engine::Mesh"; }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void set_vertices(std::vector<Vector3> v) { vertices_ = std::move(v); }
    const std::vector<Vector3>& normals() const { return normals_; }
    void set_normals(std::vector<Vector3> v) { normals_ = std::move(v); }
    const std::vector<Vector2>& uv() const { return uv_; }
    void set_uv(std::vector<Vector2> v) { uv_ = std::move(v); }
    const std::vector<Color>& colors() const { return colors_; }
    void set_colors(std::vector<Color> v) { colors_ = std::move(v); }
    const std::vector<int>& triangles() const { return triangles_; }
    void set_triangles(std::vector<int> t) { triangles_ = std::move(t); }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    int subMeshCount() const { return 1; }

    Bounds bounds() const { return bounds_; }
    void set_bounds(Bounds b) { bounds_ = b; }
    // The box around the vertices (empty at the origin without any).
    void RecalculateBounds();
    void RecalculateNormals() {}
    // Drops every vertex and triangle.
    void Clear();

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<int> triangles_;
    Bounds bounds_;
};

} // namespace engine
