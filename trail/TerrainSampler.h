#pragma once

#include "terrain/model/CMDT.h"

/// Asks a terrain model for the elevations of points that follow each other, starting each search at the
/// triangle of the previous answer. Do not keep one across a change of the model.
class TerrainSampler {
public:
    explicit TerrainSampler(const CMDT& model) : model_(model), hint_(model.triangulos.last()) {}

    /// The elevation, or the model's negative no-value code.
    double elevation(double x, double y) { return model_.DameCotaModelo(x, y, hint_); }

    /// As elevation(), but 0 ("not taken") when there is no model at all.
    double elevationIfModelled(double x, double y)
    {
        return model_.triangulos.empty() ? 0.0 : elevation(x, y);
    }

private:
    const CMDT& model_;
    _TRIANGULOS* hint_;
};
