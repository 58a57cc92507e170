#pragma once

#include <QHash>
#include <QStringList>

#include <vector>

namespace quimbel {

/// A settings file, read whole when it is opened and saved when it is closed, if a value changed.
///
/// Sections and keys ignore letter case and keep their order; unknown keys and comments survive.
/// A missing or garbled file or value reads as the default that the caller gives.
class TCAOIniFile {
public:
    /// Saves in UTF-16 when the suite's Unicode setting is on, else in CP1252.
    explicit TCAOIniFile(const QString& path);
    /// Text that CP1252 cannot hold is saved in UTF-16 in any case.
    TCAOIniFile(const QString& path, bool unicode);
    TCAOIniFile(const TCAOIniFile&) = delete;
    TCAOIniFile& operator=(const TCAOIniFile&) = delete;
    ~TCAOIniFile();

    const QString& FileName() const { return path_; }
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QStringList ReadSections() const;
    /// The keys of a section.
    QStringList ReadSection(const QString& section) const;

    QString ReadString(const QString& section, const QString& key,
                       const QString& fallback = {}) const;
    int ReadInteger(const QString& section, const QString& key, int fallback = 0) const;
    bool ReadBool(const QString& section, const QString& key, bool fallback = false) const;
    double ReadFloat(const QString& section, const QString& key, double fallback = 0) const;

    /// A value is one line: line breaks become blanks.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);
    void WriteFloat(const QString& section, const QString& key, double value);
    void DeleteKey(const QString& section, const QString& key);
    void EraseSection(const QString& section);

    /// Saves now. Throws an Error that names the file, and does not try again when closed.
    void UpdateFile();
    /// The same, but tells the user of a failure and returns false. This is what closing does.
    bool saveOrReport();

private:
    struct Entry {
        QString key; ///< Empty for a comment, whose whole line is the value.
        QString value;
    };

    struct Group {
        QString name;
        std::vector<Entry> entries;
        QHash<QString, std::size_t> index; ///< By case-folded key.

        void append(Entry entry);
    };

    void parse(const QString& text);
    QString toText() const;
    const Group* findGroup(const QString& section) const;
    Group& group(const QString& section);
    const QString* find(const QString& section, const QString& key) const;

    QString path_;
    bool unicode_;
    bool modified_ = false;
    QString readFailure_; ///< What could not be read must not be overwritten.
    std::vector<Group> groups_;
};

} // namespace quimbel
