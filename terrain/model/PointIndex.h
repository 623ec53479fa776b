#pragma once

#include "terrain/model/TerrainRecords.h"

/// Gives the position of a point in its list at once. It borrows the points' `numero` while it lives.
class PointIndex {
public:
    explicit PointIndex(const LinkedList<_PUNTOS>& list)
    {
        points_.reserve(list.size());
        numbers_.reserve(list.size());
        for (_PUNTOS& point : list) {
            numbers_.push_back(std::exchange(point.numero, size()));
            points_.push_back(&point);
        }
    }

    ~PointIndex()
    {
        for (int i = 0; i < size(); ++i)
            points_[i]->numero = numbers_[i];
    }

    Q_DISABLE_COPY_MOVE(PointIndex)

    int size() const { return int(points_.size()); }
    int positionOf(const _PUNTOS* point) const { return point->numero; }

    bool contains(const _PUNTOS* point) const
    {
        return std::size_t(point->numero) < points_.size() && points_[point->numero] == point;
    }

private:
    WorkArray<_PUNTOS*> points_;
    WorkArray<std::int32_t> numbers_;
};
