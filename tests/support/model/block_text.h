#pragma once

#include "core/foundation/line_format/document_reader.h"
#include "core/foundation/line_format/document_writer.h"

namespace quimbel::test {

/// The block that an object writes, with plain line ends.
QString writtenBlock(const auto& object)
{
    DocumentWriter out;
    object.Ecrire(out);
    return QString(out.text()).remove(u'\r');
}

template <typename Object>
Object readBlock(const QString& text)
{
    const TStringListFile file(text);
    Object object;
    object.Lire(file.root());
    return object;
}

} // namespace quimbel::test
