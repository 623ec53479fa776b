#pragma once

// The column indexes of the trail table's bands "Rutas", "tps" and "wps", in the order of their keys.

namespace rutas {
enum Column {
    Number,
    User,
    Name,
    Description,
    Difficulty,
    Activity,
    Location,
    DateRecorded,
    DateUploaded,
    Url,
    PhotosCount,
    Photos,
    Loop,
    Distance,
    ElevationMax,
    ElevationMin,
    Uphill,
    Downhill,
    Time,
    TrackPointsNumber,
    WayPointsNumber,
    UtmZone,
};
}

namespace tps {
enum Column { Number, Latitude, Longitude, ElevationGps, UtmY, UtmX, UtmZ, Date, Time };
}

namespace wps {
enum Column {
    Number,
    Pictograph,
    Name,
    Description,
    PhotosCount,
    Photos,
    Latitude,
    Longitude,
    ElevationGps,
    UtmY,
    UtmX,
    UtmZ,
    Url,
    Date,
    Time,
};
}
