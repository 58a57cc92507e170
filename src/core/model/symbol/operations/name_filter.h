#pragma once

#include <QStringList>

#include <optional>
#include <variant>

// The filters that users type as text: names separated by ",", where a range such as KM1..KM5
// stands for the names KM1 to KM5.

namespace quimbel {

/// Names of one prefix and consecutive numbers, tested without being listed.
struct NameRange {
    QString prefix;
    int first = 0;
    int last = 0;

    bool operator==(const NameRange&) const = default;

    /// Letter case is ignored; a number is written without leading zeros.
    bool contains(QStringView name) const;
    qint64 count() const { return qint64(last) - first + 1; }
    /// "KM1..KM4: KM1,KM2,KM3,KM4", cut short after a few names.
    QString journalLine(QStringView element) const;
};

/// The elements of a filter text. A text that ends with "," opens no empty element.
QStringList splitFilter(const QString& text);

/// One element, or why it is no element.
struct FilterElement {
    std::variant<QString, NameRange> value;
    QString refusal; ///< Empty when the element is valid.

    explicit operator bool() const { return refusal.isEmpty(); }
    bool isRange() const { return std::holds_alternative<NameRange>(value); }
};

/// An element without ".." is a name as written; "KM1..KM5" is a range of one prefix, growing.
FilterElement AnalyserElementFiltre(const QString& element);

/// Names and ranges; a plain list of names is one too.
class NameFilter {
public:
    NameFilter() = default;
    NameFilter(const QStringList& names); // NOLINT: a list of names is the simplest filter.

    void add(const QString& name) { names_.push_back(name); }
    void add(const NameRange& range) { ranges_.push_back(range); }

    bool empty() const { return names_.empty() && ranges_.empty(); }
    /// Letter case is ignored.
    bool contains(QStringView name) const;

    bool operator==(const NameFilter&) const = default;

private:
    QStringList names_;
    std::vector<NameRange> ranges_;
};

} // namespace quimbel
