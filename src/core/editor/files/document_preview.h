#pragma once

namespace quimbel {

class EditorHost;
struct EditorOptions;

/// How many of the latest documents have a picture on the start page, and a line in the menu.
inline constexpr int shownRecentCount = 3;

/// Stores the picture of the document's first folio.
void ApercuFichier_CreerImageApercu(const EditorHost& host);

/// Deletes the pictures of the documents that are no longer among the latest.
void ApercuFichier_EffacerAncien(const EditorOptions& options);

} // namespace quimbel
