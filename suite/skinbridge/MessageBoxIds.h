// The elements of the message box's page, and the journal topic under which every box is recorded.
#pragma once

namespace skinbridge {

enum class MessageBoxId {
  Frame = 9100,
  Caption = 9101,
  Close = 9102,
  Text = 9103,
  Buttons = 9104,
  InfoIcon = 9110,
  ErrorIcon = 9111,
  QuestionIcon = 9112,
  WarningIcon = 9113,
};

// A button's id is this plus its answer (IDOK, IDCANCEL, IDYES or IDNO).
inline constexpr int kButtonIdBase = 9000;

// The entries read "caption|flags|text", the flags in hexadecimal. They are written before the box opens.
inline constexpr wchar_t kMessageBoxTopic[] = L"message-box";

}  // namespace skinbridge
