#pragma once

#include "core/editor/products/database_options.h"
#include "core/widgets/dialog/form_dialog.h"

class QPlainTextEdit;

namespace quimbel {

/// Chooses the base that a connection leads to: an SQLite file, an Access file that can only be
/// read, or an SQL Server reached through ODBC. The resulting string is shown as it is built, its
/// password masked.
class DataLinkDialog : public FormDialog {
public:
    DataLinkDialog(QWidget* parent, const QString& connection);

    /// With its password, which the settings put away.
    QString connectionString() const;
    TTypeFormatage format() const;

private:
    bool validate() override;

    void addFile(const Form& group);
    void addServer(const Form& group);
    void addResult();
    void load(const QString& connection);
    void loadServer(const QString& connection);
    void showResult();
    void testConnection();

    QRadioButton* sqlite_;
    QRadioButton* access_;
    QRadioButton* server_;
    PathField* file_;
    QLineEdit* driver_;
    QLineEdit* host_;
    QLineEdit* catalogue_;
    QLineEdit* user_;
    QLineEdit* password_;
    QLineEdit* others_; ///< The parts of the string that no other field holds.
    QPlainTextEdit* result_;
};

} // namespace quimbel
