#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QTabWidget;

namespace quimbel {

class Form;

enum class TFonctionnement { tfNormal, tfAvecTreeView };

/// The pages of a dialog, chosen by tabs or in a list at their left. A page too large for the
/// screen scrolls. Indexes count from 0 and include the hidden pages.
class TJppPageControl : public QWidget {
    Q_OBJECT

public:
    explicit TJppPageControl(TFonctionnement mode, QWidget* parent = nullptr);

    /// Adds an empty page. Only the list shows the icon.
    Form page(const QString& title, const QString& iconName = {});
    /// Adds a ready-made widget as a page.
    template <typename Widget>
    Widget* addPage(Widget* content, const QString& title, const QString& iconName = {})
    {
        insert(content, title, iconName);
        return content;
    }

    int count() const { return int(pages_.size()); }
    QWidget* widget(int index) const { return pages_.value(index); }
    int indexOf(const QWidget* page) const { return int(pages_.indexOf(page)); }
    QString title(int index) const;
    void setTitle(int index, const QString& title);
    /// "Onglet <title>: ", for messages and the journal.
    QString NomOnglet(int index) const;

    bool isPageVisible(int index) const;
    void setPageVisible(QWidget* page, bool visible);

    int currentIndex() const;
    QWidget* currentPage() const { return widget(currentIndex()); }
    void setCurrentIndex(int index);
    void setCurrentPage(QWidget* page) { setCurrentIndex(indexOf(page)); }
    /// Counts the visible pages from 1; any other number is ignored.
    void SelectionnerTabSheet(int number);
    /// Puts a panel, such as a preview, under the list of pages, where it leaves the pages their
    /// width. The list then widens with it.
    void addBelowTree(QWidget* panel);

signals:
    void currentChanged(int index);

private:
    void insert(QWidget* content, const QString& title, const QString& iconName);
    void showCurrentInTree();
    void fitTree();

    QTabWidget* tabs_;
    QListWidget* tree_ = nullptr;
    QLabel* heading_ = nullptr;
    QWidget* belowTree_ = nullptr;
    QList<QWidget*> pages_;
};

} // namespace quimbel
