/*
 * Gives each tick state of the transmittal lists its icon by asking the shared cell picture set
 * for the matching picture.
 */
#include "transmittal/TickPictures.h"

#include "platform/ui/CellPictures.h"

namespace transmittal::pictures {

QIcon checked() { return ui::cellPictureIcon(ui::CellPicture::Check); }
QIcon crossed() { return ui::cellPictureIcon(ui::CellPicture::Cross); }
QIcon empty() { return ui::cellPictureIcon(ui::CellPicture::Empty); }
QIcon filled() { return ui::cellPictureIcon(ui::CellPicture::Filled); }

} // namespace transmittal::pictures
