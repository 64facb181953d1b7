#pragma once
// Export templates: a text file the user writes around the level, such as
// the metadata envelope today's game reads a level from. Its first line names
// the extension of the file it makes ("# extension: xml") and is not written;
// in the rest, placeholders are replaced:
//   {lua}     the level file in the Lua 5 form
//   {title}   the map name
//   {author}  the author
//   {id}      an identifier made of the author and the map name alone
//   {date}    the date of the export, as YYYY-MM-DD
// each also as {NAME:xml}, with XML's five special characters escaped. Any
// other {word} or {word:word} is an error that names it; other braces are
// text.

#include <optional>
#include <string>
#include <string_view>

namespace quarrion {

struct ExportTemplate {
  std::string extension;  // without its point: "xml"
  std::string body;       // the text after the first line
};

// The template, or nothing with why in error.
std::optional<ExportTemplate> ParseExportTemplate(std::string_view text, std::string& error);

struct ExportValues {
  std::string lua;
  std::string title;
  std::string author;
  std::string date;
};

// The template with its placeholders replaced, or nothing with error naming
// every unknown placeholder. A "]]>" in {lua} becomes "]]]]><![CDATA[>", so
// the level stays whole inside a CDATA section.
std::optional<std::string> FillExportTemplate(const ExportTemplate& exportTemplate, const ExportValues& values,
                                              std::string& error);

// The identifier of a level: its author and map name in small ASCII letters
// and digits, every run of other characters one "_", joined by "_"
// ("Ann", "Demo 2" give "ann_demo_2"); "level" for a part with nothing left.
std::string ExportId(std::string_view author, std::string_view title);

// The text with & < > " ' as &amp; &lt; &gt; &quot; &apos;.
std::string XmlEscaped(std::string_view text);

}  // namespace quarrion
