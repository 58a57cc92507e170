#pragma once

#include "core/foundation/error.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace quimbel {

/// Writes the fatal fault to the journal and tells the user that the base at `connection` could
/// not be reached, passwords masked.
void reportUnreachableBase(const QString& connection, const Error& error);

/// Opens a product or cable base for a report from `source`; null, having said why, when it
/// cannot be reached.
template <class Base, class Source>
std::unique_ptr<Base> openReportBase(const Source& source, const QString& connection)
{
    try {
        return std::make_unique<Base>(source);
    } catch (const Error& error) {
        reportUnreachableBase(connection, error);
        return nullptr;
    }
}

/// How the question about a changed base tab names the tab and the report.
struct BaseTabWording {
    QString tab;    ///< As the dialog's tab is captioned.
    QString report; ///< With its article: "la nomenclature".
};

/// Asks whether only the tab's settings were meant to change. "Oui" calls `saveAndClose`; "Oui"
/// and "Annuler" keep the report from being generated (false).
bool generateDespiteBaseTab(const BaseTabWording& wording,
                            const std::function<void()>& saveAndClose);

/// Before a report is generated, applies the changes of a base's settings page; when they are all
/// that changed and its `tab` is shown, asks first. False when the report is not to be generated.
template <class Page>
bool applyBaseTab(Page& page, const QWidget& tab, const BaseTabWording& wording,
                  const std::function<void()>& saveAndClose)
{
    if (page.changed() && tab.isVisible() && !generateDespiteBaseTab(wording, saveAndClose))
        return false;
    if (page.changed())
        page.apply();
    return true;
}

} // namespace quimbel
