/*
 * Gives each stored struct a ByteLayout that states its size and the offset of its fields,
 * independent of how the compiler arranges the struct. The window and KMZ tables count from the
 * start of their own struct; the StoredSettings table places those blocks among its other fields.
 * CDefectoSendaro reads and writes the whole through ByteReader and ByteWriter, after the version
 * number. If an offset or a field's type changes while the version stays the same, existing files
 * are read wrongly; a new kVersion there makes them ignored instead.
 */
#pragma once

// The bytes of "Caminova.dft". Files in use depend on every offset here.

#include "core/settings/StoredSettings.h"
#include "platform/base/ByteLayout.h"

// clang-format off
template <>
struct ByteLayout<WindowPlacement> {
    using R = WindowPlacement;
    // Four 4-byte numbers without a gap. The four windows in StoredSettings therefore stand 16
    // bytes apart, at 5168, 5184, 5200 and 5216, and the last ends at 5232, where dirExcel begins.
    static constexpr std::size_t size = 16;
    // An entry states only the offset; the type comes with the pointer to member. Changing a
    // member's type in the struct thus changes what is stored without any edit to this table.
    static constexpr std::tuple fields{
        fieldAt(0, &R::left),
        fieldAt(4, &R::top),
        fieldAt(8, &R::right),
        fieldAt(12, &R::bottom),
    };
};

// An explicit specialization must be declared before the first use that would instantiate the
// template, so the tables of the nested structs have to stand ahead of the asserts at the end.
template <>
struct ByteLayout<_DEFECTOCREARKMLCURVADO> {
    using R = _DEFECTOCREARKMLCURVADO;
    // borrarKML takes byte 584, and seven unused bytes round the block up to a multiple of 8. In
    // the file it starts at 20204, and 20204 + 592 = 20796 is where crearKMLPuntos begins, so the
    // block cannot grow without moving what follows.
    static constexpr std::size_t size = 592;
    // A SettingText fills 512 bytes, so the colours start at 512. The two flags take one byte
    // each, at 536 and 537, and bytes 538 to 543 stay unused so that the double sumaX starts on a
    // multiple of 8. In the same way saltarCurvas ends at 572 and escalaZ waits until 576.
    static constexpr std::tuple fields{
        fieldAt(0, &R::fichero),
        fieldAt(512, &R::colorNormal),
        fieldAt(516, &R::colorDirectora),
        fieldAt(520, &R::opacidadNormal),
        fieldAt(524, &R::opacidadDirectora),
        fieldAt(528, &R::anchoNormal),
        fieldAt(532, &R::anchoDirectora),
        fieldAt(536, &R::describirNormal),
        fieldAt(537, &R::describirDirectora),
        fieldAt(544, &R::sumaX),
        fieldAt(552, &R::sumaY),
        fieldAt(560, &R::sumaZ),
        fieldAt(568, &R::saltarCurvas),
        fieldAt(576, &R::escalaZ),
        fieldAt(584, &R::borrarKML),
    };
};

// Resembles the contour-line table, but fields of the same name lie elsewhere: sumaX is at 536
// here and at 544 there. Offsets must not be copied from one to the other.
template <>
struct ByteLayout<_DEFECTOCREARKMLTRIANGULACION> {
    using R = _DEFECTOCREARKMLTRIANGULACION;
    // One flag at 568 plus seven unused bytes give 576. The block starts at 19628 in the file and
    // ends at 20204, where crearKMLCurvado follows.
    static constexpr std::size_t size = 576;
    // describirTriangulos takes byte 532 and is followed by three unused bytes. The four doubles
    // then run without a gap from 536 to 568, 4 * 8 = 32 bytes.
    static constexpr std::tuple fields{
        fieldAt(0, &R::fichero),
        fieldAt(512, &R::colorLinea),
        fieldAt(516, &R::colorRelleno),
        fieldAt(520, &R::opacidadLinea),
        fieldAt(524, &R::opacidadRelleno),
        fieldAt(528, &R::anchoLinea),
        fieldAt(532, &R::describirTriangulos),
        fieldAt(536, &R::sumaX),
        fieldAt(544, &R::sumaY),
        fieldAt(552, &R::sumaZ),
        fieldAt(560, &R::escalaZ),
        fieldAt(568, &R::borrarKML),
    };
};

template <>
struct ByteLayout<_DEFECTOCREARKMLPUNTOS> {
    using R = _DEFECTOCREARKMLPUNTOS;
    // The flag at 1632 is filled up to 8 bytes, giving 1640. From 20796 in the file the block
    // reaches 22436, the offset of kmlFichero.
    static constexpr std::size_t size = 1640;
    // Three texts take 3 * 512 = 1536 bytes, six 4-byte numbers reach 1560 and four doubles reach
    // 1592. After the flag there, bytes 1593 to 1599 are unused.
    static constexpr std::tuple fields{
        fieldAt(0, &R::fichero),
        fieldAt(512, &R::iconoNormal),
        fieldAt(1024, &R::iconoResaltado),
        fieldAt(1536, &R::usarColorNormal),
        fieldAt(1540, &R::usarColorResaltado),
        fieldAt(1544, &R::colorNormal),
        fieldAt(1548, &R::colorResaltado),
        fieldAt(1552, &R::opacidadNormal),
        fieldAt(1556, &R::opacidadResaltado),
        fieldAt(1560, &R::escalaNormal),
        fieldAt(1568, &R::escalaResaltado),
        fieldAt(1576, &R::rumboNormal),
        fieldAt(1584, &R::rumboResaltado),
        fieldAt(1592, &R::describirXYZ),
        fieldAt(1600, &R::sumaX),
        fieldAt(1608, &R::sumaY),
        fieldAt(1616, &R::sumaZ),
        fieldAt(1624, &R::escalaZ),
        fieldAt(1632, &R::borrarKML),
    };
};

/// The settings follow a 4-byte version number; the table below counts from the start of the file.
template <class T>
constexpr auto inFileAt(std::size_t fileOffset, T StoredSettings::*member)
{
    // Turns a file offset into one within the block: dirDatos goes from 4 to 0, perfilVerMDT from
    // 24149 to 24145. The offset must be at least 4, because a smaller one would wrap round in the
    // unsigned subtraction.
    return fieldAt(fileOffset - 4, member);
}

// Alignment holds within the block, not within the file: the double equidistancia is at 5132 in
// the file but at 5128 = 641 * 8 here. A text needs only an even offset, so cadRutasCapa can start
// at 14746, one unused byte after the flag at 14744.
template <>
struct ByteLayout<StoredSettings> {
    using R = StoredSettings;
    // Leaves out the version number, so the whole file has 24152 + 4 = 24156 bytes. The last flag
    // is at 24145 within the block, and six unused bytes follow it.
    static constexpr std::size_t size = 24152;
    // The arrays tie this table to their element counts. BatchItem::Count is 15, so cambiarCampo
    // takes 6388 to 6402, one byte is unused, and valorCampo takes 15 * 512 = 7680 bytes from 6404
    // to 14084, where proveedorMapa begins. One more BatchItem would run into the map fields.
    // Likewise reservado1 fills 12 * 4 = 48 bytes up to 6388, and coloresRuta 6 * 4 = 24 bytes up
    // to 14152.
    static constexpr std::tuple fields{
        inFileAt(4, &R::dirDatos),
        inFileAt(516, &R::dirImportar),
        inFileAt(1028, &R::dirExportar),
        inFileAt(1540, &R::dirFotos),
        inFileAt(2052, &R::dirImagenes),
        inFileAt(2564, &R::dirMDT),
        inFileAt(3076, &R::dirSRTM1),
        inFileAt(3588, &R::dirSRTM3),
        inFileAt(4100, &R::urlSRTM1),
        inFileAt(4612, &R::urlSRTM3),
        inFileAt(5124, &R::formatoMDT),
        inFileAt(5128, &R::verDatosMDT),
        inFileAt(5129, &R::verCurvasInterpoladas),
        inFileAt(5130, &R::verCurvasDirectoras),
        inFileAt(5132, &R::equidistancia),
        inFileAt(5140, &R::cadaMaestra),
        inFileAt(5148, &R::sobreanchoMDT),
        inFileAt(5156, &R::maximoPuntosMDT),
        inFileAt(5160, &R::reservado0),
        inFileAt(5164, &R::fijarMDT),
        inFileAt(5168, &R::ventanaPrincipal),
        inFileAt(5184, &R::ventanaFotos),
        inFileAt(5200, &R::ventanaPerfil),
        inFileAt(5216, &R::ventanaEdicion),
        inFileAt(5232, &R::dirExcel),
        inFileAt(5744, &R::ficheroRutas),
        inFileAt(6256, &R::posicionDivision),
        inFileAt(6260, &R::husoImportacion),
        inFileAt(6268, &R::distanciaCircular),
        inFileAt(6276, &R::minutosFotoWayPoint),
        inFileAt(6280, &R::minutosFotoRuta),
        inFileAt(6284, &R::anchoMiniatura),
        inFileAt(6292, &R::maximoKBFoto),
        inFileAt(6300, &R::altoFilaRuta),
        inFileAt(6304, &R::altoFilaWayPoint),
        inFileAt(6308, &R::edicionAbierta),
        inFileAt(6316, &R::radioBusquedaCota),
        inFileAt(6324, &R::colorFondoEstado),
        inFileAt(6328, &R::colorTextoEstado),
        inFileAt(6332, &R::colorFondoCoordenadas),
        inFileAt(6336, &R::colorTextoCoordenadas),
        inFileAt(6340, &R::reservado1),
        inFileAt(6388, &R::cambiarCampo),
        inFileAt(6404, &R::valorCampo),
        inFileAt(14084, &R::proveedorMapa),
        inFileAt(14092, &R::longitudMapa),
        inFileAt(14100, &R::latitudMapa),
        inFileAt(14108, &R::reservado2),
        inFileAt(14116, &R::zoomMapa),
        inFileAt(14120, &R::verRejillaMapa),
        inFileAt(14124, &R::anchoRuta),
        inFileAt(14128, &R::coloresRuta),
        inFileAt(14152, &R::colorCruz),
        inFileAt(14156, &R::anchoCruz),
        inFileAt(14160, &R::verWayPoints),
        inFileAt(14164, &R::anchoSeleccion),
        inFileAt(14168, &R::colorSeleccion),
        inFileAt(14172, &R::anchoInterpoladas),
        inFileAt(14176, &R::colorInterpoladas),
        inFileAt(14180, &R::anchoDirectoras),
        inFileAt(14184, &R::colorDirectoras),
        inFileAt(14188, &R::edicionAnchoRuta),
        inFileAt(14192, &R::edicionColorRuta),
        inFileAt(14196, &R::edicionAnchoArrastre),
        inFileAt(14200, &R::edicionColorArrastre),
        inFileAt(14204, &R::edicionAnchoCruz),
        inFileAt(14208, &R::edicionColorCruz),
        inFileAt(14212, &R::edicionVerEtiqueta),
        inFileAt(14213, &R::edicionEtiquetaLongitud),
        inFileAt(14214, &R::edicionEtiquetaCota),
        inFileAt(14216, &R::edicionDistanciaSeleccion),
        inFileAt(14220, &R::edicionLongitudTramo),
        inFileAt(14228, &R::cadMapaCapa),
        inFileAt(14740, &R::cadMapaBorrar),
        inFileAt(14741, &R::cadMapaZoom),
        inFileAt(14742, &R::cadMapaConWayPoints),
        inFileAt(14743, &R::cadMapaConCurvas),
        inFileAt(14744, &R::cadMapaConRutas),
        inFileAt(14746, &R::cadRutasCapa),
        inFileAt(15260, &R::cadRutasColor),
        inFileAt(15264, &R::cadRutasBorrar),
        inFileAt(15265, &R::cadRutasZoom),
        inFileAt(15268, &R::cadRutasCota2D),
        inFileAt(15276, &R::cadRutas3D),
        inFileAt(15284, &R::cadRutasEscalaZ),
        inFileAt(15292, &R::cadRutasUTMCapa),
        inFileAt(15804, &R::cadRutasUTMColor),
        inFileAt(15808, &R::cadRutasUTMBorrar),
        inFileAt(15809, &R::cadRutasUTMZoom),
        inFileAt(15812, &R::cadRutasUTMCota2D),
        inFileAt(15820, &R::cadRutasUTM3D),
        inFileAt(15828, &R::cadRutasUTMEscalaZ),
        inFileAt(15836, &R::cadWayPointsCapa),
        inFileAt(16348, &R::cadWayPointsColor),
        inFileAt(16352, &R::cadWayPointsBorrar),
        inFileAt(16353, &R::cadWayPointsZoom),
        inFileAt(16356, &R::cadWayPointsCota2D),
        inFileAt(16364, &R::cadWayPoints3D),
        inFileAt(16372, &R::cadWayPointsEscalaZ),
        inFileAt(16380, &R::cadBanderaAltura),
        inFileAt(16388, &R::cadBanderaColor),
        inFileAt(16392, &R::cadBanderaColorInicio),
        inFileAt(16396, &R::cadBanderaColorFin),
        inFileAt(16400, &R::cadFotosDibujar),
        inFileAt(16401, &R::cadFotosBorrar),
        inFileAt(16402, &R::cadFotosCapa),
        inFileAt(16916, &R::cadFotosSeparacionX),
        inFileAt(16924, &R::cadFotosSeparacionY),
        inFileAt(16932, &R::cadFotosAncho),
        inFileAt(16940, &R::cadFotosEntreFotos),
        inFileAt(16948, &R::cadTriangulosCapa),
        inFileAt(17460, &R::cadTriangulosColor),
        inFileAt(17464, &R::cadTriangulosBorrar),
        inFileAt(17465, &R::cadTriangulosZoom),
        inFileAt(17468, &R::cadTriangulosEscalaZ),
        inFileAt(17476, &R::cadInterpoladasCapa),
        inFileAt(17988, &R::cadInterpoladasColor),
        inFileAt(17992, &R::cadDirectorasCapa),
        inFileAt(18504, &R::cadDirectorasColor),
        inFileAt(18508, &R::cadCurvasBorrar),
        inFileAt(18509, &R::cadCurvasZoom),
        inFileAt(18516, &R::cadCurvasEscalaZ),
        inFileAt(18524, &R::cadPuntosCapa),
        inFileAt(19036, &R::cadPuntosColor),
        inFileAt(19040, &R::cadPuntosBorrar),
        inFileAt(19041, &R::cadPuntosZoom),
        inFileAt(19044, &R::cadPuntosEscalaZ),
        inFileAt(19052, &R::cadCarasCapa),
        inFileAt(19564, &R::cadCarasColor),
        inFileAt(19568, &R::cadCarasBorrar),
        inFileAt(19569, &R::cadCarasZoom),
        inFileAt(19572, &R::cadCarasEscalaZ),
        inFileAt(19580, &R::medirPixelEnY),
        inFileAt(19588, &R::reservado3),
        inFileAt(19596, &R::reservado4),
        inFileAt(19604, &R::sumaCotaCartesianas),
        inFileAt(19612, &R::zoomAutomaticoCartesianas),
        inFileAt(19620, &R::tamanoZoomAutomatico),
        inFileAt(19628, &R::crearKMLTriangulacion),
        inFileAt(20204, &R::crearKMLCurvado),
        inFileAt(20796, &R::crearKMLPuntos),
        inFileAt(22436, &R::kmlFichero),
        inFileAt(22948, &R::kmlOpacidadLinea),
        inFileAt(22952, &R::kmlColorLinea),
        inFileAt(22956, &R::kmlAnchoLinea),
        inFileAt(22960, &R::kmlOpacidadNormal),
        inFileAt(22964, &R::kmlOpacidadResaltado),
        inFileAt(22968, &R::kmlColorNormal),
        inFileAt(22972, &R::kmlColorResaltado),
        inFileAt(22980, &R::kmlEscalaNormal),
        inFileAt(22988, &R::kmlEscalaResaltado),
        inFileAt(22996, &R::kmlRumboNormal),
        inFileAt(23004, &R::kmlRumboResaltado),
        inFileAt(23012, &R::kmlIconoNormal),
        inFileAt(23524, &R::kmlIconoResaltado),
        inFileAt(24036, &R::perfilEscalaVertical),
        inFileAt(24044, &R::perfilEscalaMaxima),
        inFileAt(24048, &R::perfilColorGPS),
        inFileAt(24052, &R::perfilAnchoGPS),
        inFileAt(24056, &R::perfilColorWayPoints),
        inFileAt(24060, &R::perfilAnchoWayPoints),
        inFileAt(24064, &R::perfilColorMDT),
        inFileAt(24068, &R::perfilAnchoMDT),
        inFileAt(24072, &R::perfilColorTexto),
        inFileAt(24076, &R::perfilColorFondo),
        inFileAt(24080, &R::perfilRadioMarca),
        inFileAt(24084, &R::perfilTextosY),
        inFileAt(24085, &R::perfilTextosX),
        inFileAt(24088, &R::perfilColorRejilla),
        inFileAt(24092, &R::perfilColorTextoEjes),
        inFileAt(24100, &R::perfilIntervaloTextosX),
        inFileAt(24108, &R::perfilIntervaloTextosY),
        inFileAt(24116, &R::perfilRejillaVertical),
        inFileAt(24124, &R::perfilPasoRejillaVertical),
        inFileAt(24132, &R::perfilRejillaHorizontal),
        inFileAt(24140, &R::perfilPasoRejillaHorizontal),
        inFileAt(24148, &R::perfilVerGPS),
        inFileAt(24149, &R::perfilVerMDT),
    };
};
// clang-format on

static_assert(ByteCodec<_DEFECTOCREARKMLCURVADO>::hasOnlyPadding);
// Evaluated during compilation, so a table that does not satisfy the codec's hasOnlyPadding stops
// the build before a file can be written with it.
static_assert(ByteCodec<_DEFECTOCREARKMLTRIANGULACION>::hasOnlyPadding);
static_assert(ByteCodec<_DEFECTOCREARKMLPUNTOS>::hasOnlyPadding);
// Covers the outer table, whose unused bytes include 5131 in the file, before equidistancia, and
// 6262 to 6267, after the 2-byte husoImportacion. WindowPlacement has no assert of its own; its
// four fields fill its 16 bytes.
static_assert(ByteCodec<StoredSettings>::hasOnlyPadding);
