#pragma once

#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <QXmlStreamReader>

namespace quimbel {

/// Walks one XML file of a zipped workbook. Names are given without their prefix.
class XmlPart : public QXmlStreamReader {
public:
    explicit XmlPart(const QByteArray& bytes) : QXmlStreamReader(bytes) {}

    bool is(QStringView element) const { return name() == element; }

    QString attribute(QStringView key) const
    {
        const QXmlStreamAttributes all = attributes();
        for (const QXmlStreamAttribute& candidate : all) {
            if (candidate.name() == key)
                return candidate.value().toString();
        }
        return {};
    }

    /// Goes to the next element at any depth, and stops at the end of `within`, if one is given.
    bool nextElement(QStringView within = {})
    {
        while (!atEnd()) {
            if (readNext() == StartElement)
                return true;
            if (isEndElement() && is(within))
                return false;
            if (isDTD()) // Its entities could fill the memory.
                raiseError();
        }
        if (hasError())
            throw quimbel::Error(tr("Son contenu XML est endommagé"));
        return false;
    }
};

} // namespace quimbel
