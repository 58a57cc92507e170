#pragma once

#include "core/formats/workbook/workbook.h"
#include "core/model/macro/macro_session.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTabWidget;

namespace quimbel {
class TCAOGrid;
} // namespace quimbel

namespace quimbel::bravik {

/// The "Macros" tab: a macro workbook shown sheet by sheet, and the run of the active sheet.
class MacroTab : public QWidget {
public:
    explicit MacroTab(QWidget* parent = nullptr);
    ~MacroTab() override;

    macro::MacroSession& session() { return session_; }
    QTabWidget* sheets() const { return sheets_; }
    const QString& workbookPath() const { return session_.FichierMacroXLS; }

    // What the buttons do once the file is chosen.
    bool openWorkbook(const QString& path);
    void reopen();
    void save();
    void saveAs(const QString& path);
    void run();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildButtons(QWidget* row);
    void chooseAndOpen();
    void chooseAndSaveAs();
    void clearSheets();
    void showSheet(const Worksheet& sheet);
    void showPath();
    void BtnRouvrirMouseMove();
    void BtnRouvrirMouseLeave();
    Workbook workbookOfGrids() const;
    bool writeTo(const QString& path);

    macro::MacroSession session_;
    bool FichierMacroOuvert = false; ///< Once true, the buttons that need a workbook stay enabled.
    std::vector<TCAOGrid*> ListCAOGrid; ///< One per sheet, in tab order.
    QTabWidget* sheets_ = nullptr;
    QLabel* path_ = nullptr; ///< Cut in the middle: a path must not widen the window.
    QLabel* lastFile_ = nullptr;
    QPushButton* reopen_ = nullptr;
    std::vector<QPushButton*> workbookButtons_;
};

} // namespace quimbel::bravik
