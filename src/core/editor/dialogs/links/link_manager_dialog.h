#pragma once

#include "core/model/document/links/link_change.h"
#include "core/widgets/dialog/form_dialog.h"

class QListWidget;

namespace quimbel {

class EditorHost;

/// Lists the files outside the document that it names, opens, copies, checks and archives them,
/// and re-points or strips their paths. Each change of paths is an undo step of its own.
class TDlg162 : public FormDialog {
public:
    explicit TDlg162(EditorHost& host);

    /// Whether a change of paths was made.
    bool FichierSale() const { return changed_; }

private:
    /// A row of the list, and what it stands for.
    struct Row {
        TTypeObjet kind;
        QString path;
    };
    struct KindBox {
        TTypeObjet kind;
        QCheckBox* box;
    };
    struct ListBox {
        QCheckBox* box;
        std::function<void()> list;
    };

    void addInformationPage(const Form& page);
    void addInformationGroup(
        const Form& page, const QString& heading,
        const std::vector<std::tuple<QString, QString, std::function<void()>>>& boxes);
    void addOperationPage(const Form& page);
    void addKindBoxes(const Form& group);
    void addOperationButtons(const Form& column);

    void showLists();
    void fillList();
    void refreshFilter();
    void refreshCount();
    void chooseFolios();
    bool isShown(TTypeObjet kind) const;

    std::vector<Row> checkedRows() const;
    bool anyChecked();
    void beginOperation(const QString& title, const QString& second);
    void reportChoices();
    void endOperation();

    void openFiles();
    void openRow(const Row& row);
    void copyFiles();
    void checkFiles();
    void zipFiles();
    void stripFolders();
    void moveLinks();
    bool confirmChange(const QString& changed, const QString& newLink, const QString& note);
    void changeLinks(const QString& title, const std::vector<LinkChange>& changes,
                     const QString& folder);

    void saveState(DialogState& state) override;

    EditorHost& host_;
    bool changed_ = false;
    TSetFolio SetFolioUser;
    QString DossierCible;
    QString FichierZIP;
    std::vector<Row> rows_;

    std::vector<ListBox> lists_;
    std::vector<KindBox> kinds_;
    QListWidget* list_;
    QLabel* filter_;
    QWidget* partial_;
    QLabel* count_;
};

} // namespace quimbel
