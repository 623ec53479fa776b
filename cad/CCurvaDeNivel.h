#pragma once

struct ClassDescriptor;

/// The contour-line entity (DXF type "CURVADENIVEL") of a companion module that may be loaded into the same
/// host. This program only recognises its entities, which read as lightweight polylines.
class CCurvaDeNivel {
public:
    /// The class as the companion module registered it; null while no module has, and then it is looked for
    /// again at the next call.
    static const ClassDescriptor* desc();
};
