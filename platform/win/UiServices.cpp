/*
 * Screens web addresses before they reach the browser, and decides which services the program
 * talks to. A UiServicesOverride saves the pointer it replaces, so overrides may nest but must end
 * in the reverse order of their creation.
 */
#include "platform/win/UiServices.h"

#include "platform/win/QtUiServices.h"

#include <QUrl>

#include <utility>

namespace {

UiServices* overriding = nullptr;

} // namespace

bool UiServices::openUrl(const QString& address)
{
    const QString text = address.trimmed();
    const QUrl url(text.startsWith("www.", Qt::CaseInsensitive) ? "http://" + text : text);
    const bool isWebAddress = url.scheme() == "http" || url.scheme() == "https";
    // The browser call stands last, so it is reached only when every check has passed.
    return url.isValid() && isWebAddress && !url.host().isEmpty() && openInBrowser(url);
}

UiServices& uiServices()
{
    static QtUiServices real;
    return overriding ? *overriding : real;
}

UiServicesOverride::UiServicesOverride(UiServices& services) : previous_(std::exchange(overriding, &services))
{
}

UiServicesOverride::~UiServicesOverride()
{
    overriding = previous_;
}
