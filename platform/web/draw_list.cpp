/*
 * Turns a scene into JSON by appending text straight to one string. build() runs a Writer once
 * over the scene: it walks the objects depth first from object 0 and writes a parent's entries
 * before its children's, so that children are drawn over it. The field helpers put a comma first,
 * so they can only follow the "k" that opens an entry. Text lines come from the DrawList's cache,
 * which outlives the Writer and serves later builds too.
 */
#include "platform/web/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/world.h"

namespace platform {
namespace {

// Hundredths of a pixel and of a degree are far below what shows.
void number(std::string& out, float v) {
  // JSON has no form for NaN or infinity; printed as they are, they would make the whole array
  // unreadable.
  if (!std::isfinite(v)) v = 0;
  char buf[32];
  const double rounded = std::round(static_cast<double>(v) * 100.0) / 100.0;
  // A small negative such as -0.004 rounds to -0.0, which would print as "-0"; the test makes it a
  // plain 0.
  std::snprintf(buf, sizeof buf, "%.10g", rounded == 0 ? 0.0 : rounded);
  out += buf;
}

void field(std::string& out, const char* name, float v) {
  out += ",\"";
  out += name;
  out += "\":";
  number(out, v);
}

void color(std::string& out, const char* name, const engine::Color& c) {
  out += ",\"";
  out += name;
  out += "\":[";
  const float channels[4] = {c.r, c.g, c.b, c.a};
  for (int i = 0; i < 4; ++i) {
    if (i) out += ',';
    // Three decimals: finer than the 256 steps of a screen channel.
    char buf[16];
    // Three significant digits after the clamp: 0.50196 gives "0.502" and 1.5 gives "1".
    std::snprintf(buf, sizeof buf, "%.3g", static_cast<double>(std::clamp(channels[i], 0.0f, 1.0f)));
    out += buf;
  }
  out += ']';
}

void quoted(std::string& out, const std::string& s) {
  out += '"';
  // Read as unsigned, the bytes of a UTF-8 character (0x80 and up) do not fall under the control
  // character test below.
  for (unsigned char ch : s) {
    switch (ch) {
    case '"':
      out += "\\\"";
      break;
    case '\\':
      out += "\\\\";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\r':
      out += "\\r";
      break;
    case '\t':
      out += "\\t";
      break;
    default:
      if (ch < 0x20) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", ch);
        out += buf;
      } else {
        out += static_cast<char>(ch);
      }
    }
  }
  out += '"';
}

void text(std::string& out, const char* name, const std::string& s) {
  out += ",\"";
  out += name;
  out += "\":";
  quoted(out, s);
}

} // namespace

class Writer {
public:
  Writer(const engine::Scene& scene, DrawList& owner) : scene_(scene), owner_(owner) {}

  std::string run() {
    out_ = "[";
    if (!scene_.objects.empty()) visit(0);
    out_ += ']';
    return std::move(out_);
  }

private:
  void begin(const engine::Object& o, const engine::WorldTransform& w, const char* kind) {
    if (out_.size() > 1) out_ += ',';
    out_ += "{\"k\":\"";
    out_ += kind;
    out_ += '"';
    const engine::Vec2 s = engine::World::worldToScreen(w.pos);
    field(out_, "x", s.x);
    field(out_, "y", s.y);
    field(out_, "w", o.size.x);
    field(out_, "h", o.size.y);
    // The page must take a missing scale as 1 and a missing angle as 0.
    if (w.scale.x != 1) field(out_, "sx", w.scale.x);
    if (w.scale.y != 1) field(out_, "sy", w.scale.y);
    if (w.angle != 0) field(out_, "a", w.angle);
  }

  void visit(engine::ObjId id) {
    const engine::Object& o = scene_.at(id);
    if (!o.active) return; // the whole subtree is hidden
    if (o.image || o.spriteColor || o.slider || o.text) {
      const engine::WorldTransform w = scene_.world(id);
      if (o.image && o.image->picture.empty()) {
        begin(o, w, "r");
        color(out_, "c", o.image->color);
        out_ += '}';
      } else if (o.image) {
        begin(o, w, "p");
        text(out_, "p", o.image->picture);
        color(out_, "c", o.image->color);
        out_ += '}';
      }
      // Not an else: one object can give several entries, its text last and so on top.
      if (o.spriteColor) {
        begin(o, w, "r");
        color(out_, "c", *o.spriteColor);
        out_ += '}';
      }
      if (o.slider) {
        const engine::Slider& s = *o.slider;
        begin(o, w, "s");
        color(out_, "t", s.track);
        color(out_, "f", s.fill);
        // With min 0, max 10 and value 4 this is 0.4; an empty or reversed range gives 0 instead
        // of a division by zero.
        field(out_, "v", s.max > s.min ? std::clamp((s.value - s.min) / (s.max - s.min), 0.0f, 1.0f) : 0.0f);
        out_ += '}';
      }
      if (o.text && !o.text->text.empty()) {
        const engine::Text& t = *o.text;
        begin(o, w, "t");
        out_ += ",\"n\":[";
        bool first = true;
        for (const std::string& line : owner_.lines(t, o.size.x)) {
          if (!first) out_ += ',';
          first = false;
          quoted(out_, line);
        }
        out_ += ']';
        field(out_, "z", t.size);
        field(out_, "lh", owner_.metrics_.lineHeight(t.size));
        color(out_, "c", t.color);
        out_ += ",\"l\":\"";
        out_ += t.align == engine::Align::Left ? 'l' : t.align == engine::Align::Right ? 'r' : 'c';
        out_ += "\"}";
      }
    }
    for (engine::ObjId c : o.children) visit(c);
  }

  const engine::Scene& scene_;
  DrawList& owner_;
  std::string out_;
};

const std::vector<std::string>& DrawList::lines(const engine::Text& text, float width) {
  auto key = std::make_tuple(text.text, text.size, width);
  auto it = lines_.find(key);
  if (it != lines_.end()) return it->second;
  // Emptying the cache bounds its growth when texts keep changing, but ends references returned
  // earlier: use one before the next call.
  if (lines_.size() > 512) lines_.clear();
  std::vector<std::string> out;
  for (const engine::TextLine& l : engine::layoutText(metrics_, text.text, text.size, width).lines)
    out.push_back(l.text);
  return lines_.emplace(std::move(key), std::move(out)).first->second;
}

std::string DrawList::build(const engine::Scene& scene) { return Writer(scene, *this).run(); }

} // namespace platform
