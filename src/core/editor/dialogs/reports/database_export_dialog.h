#pragma once

#include "core/editor/dialogs/reports/new_base_file.h"
#include "core/widgets/dialog/form_dialog.h"

#include <memory>

namespace quimbel {

class Database;
class EditorHost;
class TTabString;

/// How the base of an export is chosen: by the user, or imposed by the caller.
enum class TModeConnectionMDB { m156Complet, mNewMDB, mSelectMDB, mLastMDB };

/// Writes a report into a new table: of a new SQLite file, of a base that the user names, or of
/// the base of the last export. Passwords are never shown, journalled or stored in the clear.
class TDlg156 : public FormDialog {
public:
    struct Request {
        TModeConnectionMDB Mode = TModeConnectionMDB::m156Complet;
        QString NomTable;
        QString SuffixeFichierMDB; ///< Goes between parentheses in the name proposed for a file.
        bool PrimaryKey = false;
    };

    TDlg156(QWidget* parent, const EditorHost& host, const TTabString& report,
            const Request& request);

    /// The name under which the table was written.
    const QString& NomTable() const { return table_; }

private:
    void addConnection(const Form& page);
    void showConnection();
    bool validate() override;
    bool confirmName();
    void apply() override;
    void reportChoices();
    void checkReservedWords();
    std::optional<QString> chooseConnection();
    std::unique_ptr<Database> openBase(const QString& connection);
    bool makeRoom(Database& base);
    /// A new file takes the place of an older one only once the table is written into it.
    bool putCreatedFileInPlace();
    void discardCreatedFile();
    void refuseExport();
    void closeJournal();
    void saveState(DialogState& state) override;

    const EditorHost& host_;
    const TTabString& report_;
    Request request_;
    QString table_;
    QString lastConnection_; ///< With its password, which only the keyring keeps.
    std::optional<NewBaseFile> createdFile_;

    QRadioButton* newFile_;
    QRadioButton* existing_;
    QRadioButton* last_;
    QPlainTextEdit* memo_;
    QLineEdit* tableName_;
    QRadioButton* overwrite_;
    QRadioButton* askOverwrite_;
    QCheckBox* primaryKey_;
};

/// The connection of the last export, with its password when the keyring kept it.
QString lastExportConnection();
void rememberExportConnection(const QString& connection);

} // namespace quimbel
