#pragma once

#include <QImage>
#include <QTextBrowser>

namespace quimbel {

/// Shows the journal's page, and the local pages that it links to.
class JournalBrowser : public QTextBrowser {
public:
    explicit JournalBrowser(QWidget* parent = nullptr);
    ~JournalBrowser() override;

    void showJournalPage();

    double zoom() const { return zoom_; }
    void setZoom(double factor);

    /// Marks every occurrence of a text and scrolls to the last; returns how many there are.
    int highlight(const QString& text);
    /// Selects the next occurrence, going round at the end.
    bool findNext(const QString& text, QTextDocument::FindFlags flags);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    void follow(const QUrl& link);

    double zoom_ = 1;
    QImage zoomedDevice_; ///< The page is laid out for its resolution, which scales all of it.
};

} // namespace quimbel
