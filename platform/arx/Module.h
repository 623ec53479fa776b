#pragma once

// What a module offers the host. Build one with caminova_module(), which supplies acrxGetApiVersion and
// exports nothing but these two functions.
//
// Unloading really removes a module's code and constants from memory. The host copies the texts it is given,
// but Qt does not: a module must not leave a QStringLiteral, a meta type or a callback in Qt's global state.

namespace AcRx {
enum AppMsgCode : int { kInitAppMsg = 1, kUnloadAppMsg = 2 };
enum AppRetCode : int { kRetOK = 0, kRetError = 1 };
} // namespace AcRx

/// Rises with every change to these headers that a module built before would not survive.
inline constexpr int kHostApiVersion = 1;

extern "C" {

/// `application` stands for the module in calls to the host. Any answer to kInitAppMsg but kRetOK stops the
/// load. On kUnloadAppMsg the module destroys its windows and removes its commands and reactors.
AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* application);

int acrxGetApiVersion();
}
