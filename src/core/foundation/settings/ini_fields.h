#pragma once

#include "core/foundation/line_format/syntax.h"
#include "core/foundation/settings/ini_file.h"

#include <limits>

// A record of settings states its keys once, for reading and for writing, and its member
// initialisers are its defaults:
//
//     static void keys(auto& ini, auto& self)
//     {
//         ini.section("Proxy");
//         ini("used", self.Used);
//         ini("Port", self.Port, {1, 65535});
//     }

namespace quimbel {

struct TColor;
struct TPolice;

/// The values that a numeric key may take, both included.
struct Bounds {
    double min = std::numeric_limits<double>::lowest();
    double max = std::numeric_limits<double>::max();

    bool contains(double value) const { return min <= value && value <= max; }
};

/// "ncolor" and 3 give "ncolor3".
inline QString numberedKey(const char* key, int number)
{
    return key + QString::number(number);
}

/// A key that is missing, unreadable or out of bounds leaves its field as it is.
class IniReader {
public:
    static constexpr bool reading = true;

    explicit IniReader(const TCAOIniFile& file) : file_(file) {}

    void section(const QString& name) { section_ = name; }

    void operator()(const QString& key, QString& value) const;
    void operator()(const QString& key, bool& value) const;
    void operator()(const QString& key, int& value, Bounds bounds = {}) const;
    void operator()(const QString& key, double& value, Bounds bounds = {}) const;
    void operator()(const QString& key, TColor& value) const;
    void operator()(const QString& key, TPolice& value) const;

    template <StoredEnum E>
    void operator()(const QString& key, E& value) const
    {
        int ordinal = int(value);
        (*this)(key, ordinal, {0, double(int(lastOf(value)))});
        value = E(ordinal);
    }

private:
    const TCAOIniFile& file_;
    QString section_;
};

/// The mirror of IniReader.
class IniWriter {
public:
    static constexpr bool reading = false;

    explicit IniWriter(TCAOIniFile& file) : file_(file) {}

    void section(const QString& name) { section_ = name; }

    void operator()(const QString& key, const QString& value) const;
    void operator()(const QString& key, bool value) const;
    void operator()(const QString& key, int value, Bounds = {}) const;
    void operator()(const QString& key, double value, Bounds = {}) const;
    void operator()(const QString& key, const TColor& value) const;
    void operator()(const QString& key, const TPolice& value) const;

    template <StoredEnum E>
    void operator()(const QString& key, E value) const
    {
        (*this)(key, int(value));
    }

private:
    TCAOIniFile& file_;
    QString section_;
};

template <typename Record>
void readKeys(const TCAOIniFile& file, Record& record)
{
    IniReader reader(file);
    Record::keys(reader, record);
}

template <typename Record>
void writeKeys(TCAOIniFile& file, const Record& record)
{
    IniWriter writer(file);
    Record::keys(writer, record);
}

} // namespace quimbel
