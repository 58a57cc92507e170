#pragma once

#include "core/foundation/line_format/line_reader.h"
#include "core/foundation/line_format/line_writer.h"
#include "support/foundation/test_environment.h"

#include <gtest/gtest.h>

namespace quimbel::test {

/// Reads a record, and expects it to be written as `rewritten`, by default the same line.
template <typename Record>
Record readAndRewrite(const QString& line, const QString& rewritten = {})
{
    const auto record = fromLine<Record>(line);
    EXPECT_EQ(toLine(record), rewritten.isNull() ? line : rewritten);
    EXPECT_TRUE(fromLine<Record>(toLine(record)) == record) << line.toStdString();
    return record;
}

} // namespace quimbel::test
