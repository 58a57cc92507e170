#pragma once

#include "core/editor/products/database_options.h"
#include "core/formats/database/database.h"
#include "core/foundation/program/identity.h"
#include "core/widgets/program_window/program_window.h"
#include "product_database/base/product_search.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;

namespace quimbel {
class TCAOGrid;
class TJppPageControl;
} // namespace quimbel

namespace quimbel::dusquel {

class TableModel;

/// Dusquel's window: the classes and products of the connected base, the search over all of
/// them, and the upkeep of bases. An Access base is only browsed, searched and exported.
class TChild : public ProgramWindow {
public:
    /// The "Avancé" page is there only in a beta build.
    explicit TChild(const TVersionLogiciel& version = VersionActive());
    ~TChild() override;

    /// Null while not connected.
    Database* base() const { return base_.get(); }
    const QStringList& classes() const { return classes_; }
    const QString& currentClass() const { return currentClass_; }

    void Connecter();
    void Deconnecter();
    /// Shows a class on the product tab; an unknown one is said not to exist.
    void SelectionnerClasse(const QString& productClass);

    // What the buttons do, callable without the dialogs' questions in between.
    void newClass();
    void newProduct();
    void editProduct();
    void deleteProduct();
    void deleteClass();
    void renameClassDetail();
    void search();
    void locate();
    void transformBase();
    void createBase();
    void updateBase();
    void deleteManufacturers();
    void extractManufacturers();
    void showLongestDescription();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildProductPage(const Form& page);
    void buildClassPage(const Form& page);
    void buildSearchPage(const Form& page);
    void buildConfigurationPage(const Form& page);
    void buildAdvancedPage(const Form& page);
    void configure();
    void LireTables();
    void ActualiserBoutons();
    void AfficherInformation();
    void refreshProducts();
    void ActualiserLien();
    void refreshClasses();
    void sortProducts(int column);
    void sortClasses(int column);
    std::optional<TProduit> selectedProduct() const;
    void exportModel(const TableModel& model, const QString& name);
    void exportResults();
    /// Reads every class, stepping the progress bar; a class that cannot be read is shown.
    void readResults(const QString& text);
    void showProgress(bool shown);
    void showResults();
    /// The other base of transform and update, as the user chooses it; null on cancel.
    std::unique_ptr<Database> chooseOtherBase();
    void makeActive(const QString& connection);
    void changeDates();
    void countProducts();
    void resetConfiguration();

    TOptionZVBProduit options_;
    std::unique_ptr<Database> base_;
    QStringList classes_;
    QString currentClass_;
    QString otherConnection_;
    QString exportFolder_;
    std::vector<TGridProduit> gridLayout_; ///< Read when a class is first shown.
    bool productsAscending_ = false;
    bool classesAscending_ = false;
    std::vector<SearchResult> results_;

    TJppPageControl* pages_ = nullptr;
    QWidget* productPage_ = nullptr;
    QLabel* readOnlyHint_ = nullptr;
    QLabel* classCaption_ = nullptr;
    QListWidget* classList_ = nullptr;
    QTableView* productGrid_ = nullptr;
    TableModel* products_ = nullptr;
    QLabel* productCount_ = nullptr;
    QPushButton* webLink_ = nullptr;
    QWidget* newProduct_ = nullptr;
    QWidget* editProduct_ = nullptr;
    QWidget* deleteProduct_ = nullptr;
    QWidget* exportProducts_ = nullptr;
    QTableView* classGrid_ = nullptr;
    TableModel* classTable_ = nullptr;
    QLineEdit* classDetail_ = nullptr;
    QWidget* newClass_ = nullptr;
    QWidget* deleteClass_ = nullptr;
    QWidget* exportClasses_ = nullptr;
    QLineEdit* searchText_ = nullptr;
    QCheckBox* ignoreCase_ = nullptr;
    QWidget* locate_ = nullptr;
    QWidget* exportResults_ = nullptr;
    QLabel* resultLabel_ = nullptr;
    QLabel* progressLabel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    TCAOGrid* resultGrid_ = nullptr;
    QPlainTextEdit* connectionMemo_ = nullptr;
    QLineEdit* classTableName_ = nullptr;
    std::array<QRadioButton*, 3> formatting_{};
    std::vector<QWidget*> editingControls_;
    QCheckBox* renameLabel_ = nullptr;
    QCheckBox* renameDate_ = nullptr;
    QCheckBox* dropColumns_ = nullptr;
    QCheckBox* dropPrefixed_ = nullptr;
    QLineEdit* prefix_ = nullptr;
    QCheckBox* createTables_ = nullptr;
    QCheckBox* updateProducts_ = nullptr;
    QRadioButton* onlyIfNewer_ = nullptr;
    QRadioButton* ignoreDate_ = nullptr;
    QCheckBox* truncate_ = nullptr;
    QLineEdit* newDate_ = nullptr;
};

} // namespace quimbel::dusquel
