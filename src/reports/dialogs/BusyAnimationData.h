#pragma once

namespace reports::dialogs {

// An animated GIF (32 x 32, eight frames, looping) of our own.
extern const unsigned char kBusyGif[];
extern const unsigned int kBusyGifSize;

} // namespace reports::dialogs
