#pragma once
// Device-mode paper codes and Qt's page sizes, for both printer devices.

#include <QPageSize>
#include <optional>

// The page size of a paper code; none for codes without a fixed size.
std::optional<QPageSize::PageSizeId> SeitenformatAusCode(int code);
// The paper code of a page size; DMPAPER_USER for sizes without a code.
int CodeAusSeitenformat(QPageSize::PageSizeId id);
