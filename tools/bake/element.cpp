/*
 * Reads XML into a tree of plain Element values with libxml2 and writes such trees back as text.
 * The library's document lives only while read_xml runs: convert copies names, values and text
 * recursively, so the result holds no pointer into it. Tagged nodes also record their file and
 * line, which the number parser puts in its faults.
 */
#include "element.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <algorithm>
#include <memory>
#include <sstream>

namespace lawn {
namespace {

std::string to_string(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

Element convert(const xmlNode& node, const std::string& file) {
  Element element{.tag = to_string(node.name), .where = fmt::format("{}:{}", file, node.line)};
  for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
    // libxml2 keeps a namespace prefix apart from the name, so xlink:href is stored as href.
    element.attributes[to_string(attribute->name)] = attribute->children ? to_string(attribute->children->content) : "";
  }
  for (const xmlNode* child = node.children; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) {
      element.children.push_back(convert(*child, file));
    } else if (child->type != XML_COMMENT_NODE && !xmlIsBlankNode(child)) {
      // Indentation is dropped here, while CDATA is kept like ordinary text.
      element.children.push_back({.text = to_string(child->content)});
    }
  }
  return element;
}

std::string escaped(const std::string& text) {
  std::string result;
  for (const char c : text) {
    if (c == '<' || c == '&' || c == '"') {
      result += fmt::format("&#{};", static_cast<int>(c));
    } else {
      result += c;
    }
  }
  return result;
}

}  // namespace

std::string Element::get(const std::string& attribute) const {
  const auto found = attributes.find(attribute);
  return found == attributes.end() ? "" : found->second;
}

std::string Element::take(const std::string& attribute) {
  std::string value = get(attribute);
  attributes.erase(attribute);
  return value;
}

std::vector<double> Element::numbers(const std::string& attribute, size_t count) const {
  if (!has(attribute)) return {};
  std::string list = get(attribute);
  std::ranges::replace(list, ',', ' ');
  std::istringstream words(list);
  std::vector<double> values;
  for (double value = 0; words >> value;) values.push_back(value);
  // The loop stops at the first word that is no number, and only a fully read list reaches the
  // end. So "1,2" passes for a count of 2, but "4px" stops at the p and throws, as does an empty
  // value.
  if (values.size() != count || !words.eof()) {
    throw DrawingFault(where, fmt::format("{} takes {} number(s)", attribute, count));
  }
  return values;
}

bool Element::has_class(const std::string& name) const {
  // The added spaces make only whole names match, so "tubes" is not "tube".
  return (" " + get("class") + " ").find(" " + name + " ") != std::string::npos;
}

std::string Element::to_xml() const {
  if (tag.empty()) return escaped(text);
  std::string xml = "<" + tag;
  // The map yields attributes sorted by name, so their order in the source does not alter the
  // text.
  for (const auto& [name, value] : attributes) xml += fmt::format(" {}=\"{}\"", name, escaped(value));
  xml += ">";
  for (const Element& child : children) xml += child.to_xml();
  return xml + "</" + tag + ">";
}

Element read_xml(const std::filesystem::path& file) {
  // Declared before the document, as the fault below still reads the parser's last error.
  const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
  const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
      xmlCtxtReadFile(parser.get(), file.c_str(), "UTF-8", XML_PARSE_NONET | XML_PARSE_NOWARNING), xmlFreeDoc);
  if (!document) throw DrawingFault(fmt::format("{}:{}", file.string(), parser->lastError.line), "malformed XML");
  return convert(*xmlDocGetRootElement(document.get()), file.string());
}

}  // namespace lawn
