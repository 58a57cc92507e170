#pragma once

#include <QStringList>

namespace quimbel {
class TSymbole;
}

namespace quimbel::ombrix {

/// The bubble's information lines: fields 3 to 6, the maker and its references, then the links,
/// the empty ones left out, eight at most.
QStringList bubbleLines(const TSymbole& symbol);

/// What a click on a line may open: a web page, or a document after the user has seen its path.
struct LineTarget {
    enum Kind { nothing, webPage, document } kind = nothing;
    QString target;
};

/// A web link is taken when it is http or https (a bare "www" address is taken as https); a file
/// only when it exists and is a document, never a program or a script.
LineTarget lineTarget(const QString& line);

/// Whether a file is one to show rather than to run.
bool isDocumentFile(const QString& path);

} // namespace quimbel::ombrix
