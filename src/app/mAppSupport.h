// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The Help menu's ways to reach the maker: the feedback mail, the donation page and the
// freeware notice.
namespace mAppSupport {

// "mailto:" the maker's display name, "<" address ">", "?subject=", the title, the version and
// " - Feedback"; nothing percent-encoded.
QString FeedbackMailAddress();
void SendFeedbackMail();
// Asks first; OK opens the donation page, Cancel nothing.
void ShowDonatePage();
void ShowFreewareNotice();

}  // namespace mAppSupport
