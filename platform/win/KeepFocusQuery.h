#pragma once

#include "platform/win/WinConstants.h"

#include <QCoreApplication>
#include <QEvent>

/// The keep-focus query travels as a plain event of this type; a window says yes by accepting it.
inline constexpr auto kKeepFocusQuery = static_cast<QEvent::Type>(WM_ACAD_KEEPFOCUS);

/// Asks a window whether the host should leave the focus with it. One that does not know the query says no.
inline bool wantsToKeepFocus(QObject& window)
{
    QEvent query(kKeepFocusQuery);
    query.ignore();
    QCoreApplication::sendEvent(&window, &query);
    return query.isAccepted();
}
