#pragma once

namespace quimbel {

class FolioDocument;
class Form;

/// Tells, on its own colour, what identifies the document's folios.
void addNumberingBadge(const Form& form, const FolioDocument& document);

} // namespace quimbel
