#pragma once

#include <QScrollArea>

class QBoxLayout;

namespace quimbel {

class RecentDocuments;

/// What a frame shows while no document is open: the way to a new one, and the latest ones.
class StartPage : public QScrollArea {
    Q_OBJECT

public:
    /// A light page headed by the program's icon, or a grey one with its name engraved.
    enum class Look { light, engraved };

    StartPage(RecentDocuments& recent, QAction& create, QAction& open, Look look = Look::light);

signals:
    /// A click beside all that the page offers.
    void backgroundClicked(Qt::MouseButton button);

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void rebuild();
    void addHeader(QBoxLayout& page) const;
    /// Gives the layout that takes the rest of the page.
    QBoxLayout& addEngravedHeader(QBoxLayout& page) const;
    void addCommands(QBoxLayout& page) const;
    void addRecentFiles(QBoxLayout& page);
    void addAllRecentFiles(QBoxLayout& page);
    void addRecentFolders(QBoxLayout& page);
    QWidget* makeCard(const QString& path);

    RecentDocuments& recent_;
    QAction& create_;
    QAction& open_;
    Look look_;
};

} // namespace quimbel
