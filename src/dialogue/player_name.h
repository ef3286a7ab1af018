#pragma once

#include <optional>

#include <QString>
#include <QStringView>

namespace wuxin {

// Removes the leading blanks (spaces, tabs) that all lines with text share. Lines of blanks
// only neither count nor change.
QString remove_common_indent(QStringView text);

// The most characters (as the player counts them: a letter with its accents is one) a name
// may have: six of the widest fit the attribute panel beside the force and the gold.
inline constexpr qsizetype max_player_name_length = 6;

// The name as it is stored: the common indentation removed, then every ASCII space, tab and
// line feed, wherever it stands, and every control and format character (bidirectional
// overrides and isolates, zero-width spaces, byte-order marks) except the joiners that join
// letters and emoji. Every other character stays (full-width spaces too).
QString clean_player_name(QStringView text);

// Whether anything in the text draws: not only spaces, marks and blank letters.
bool has_visible_character(QStringView text);
// Characters as the player counts them (grapheme clusters).
qsizetype player_name_length(QStringView text);
// A name read back from a save: cleaned, and cut to max_player_name_length; none when nothing
// visible is left.
std::optional<QString> stored_player_name(QStringView text);

// What the name entry shows after an edit.
struct NameEntryState {
  bool accept_enabled = true;
  bool hint_visible = false;
  bool preview_visible = false;
  QString preview;        // the cleaned name
  bool too_long = false;  // the hint then says how long a name may be
};

NameEntryState name_entry_after_edit(QStringView text);

}  // namespace wuxin
