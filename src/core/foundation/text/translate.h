#pragma once

#include <QCoreApplication>
#include <QString>

namespace quimbel {

/// Marks and translates a caption outside any QObject.
inline QString tr(const char* text)
{
    return QCoreApplication::translate("quimbel", text);
}

} // namespace quimbel
