// Building component trees from the JSON of a package's component items.
#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/List.h"
#include "engine/ui/PackageLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {

using nlohmann::json;

namespace {

// Counts items nested through Build. Groups inside an item do not add to it, because they are
// built by Child and Children alone.
constexpr int kMaxDepth = 32;

// The member `key` of `c`, or an empty array / object when it has none.
const json& Member(const json& c, const char* key, bool object = false) {
    // Static, so the returned reference stays valid after the call and callers can loop over it
    // directly in a range-for.
    static const json kArray = json::array(), kObject = json::object();
    // contains() is false for any JSON value that is not an object, so asking for a member of a
    // number or a string also ends in the empty fallback.
    if (c.contains(key))
        return c[key];
    return object ? kObject : kArray;
}

// The message is file, place, then problem, as in: menu.json: child "ok": "xy" must be [number,
// number]. A non-empty where has to bring its own trailing ": ". Being [[noreturn]], it lets
// callers use a pointer or optional straight after their check, and lets Choice end without a
// return.
[[noreturn]] void Fail(const Package::ComponentItem& item, const std::string& where, const std::string& what) {
    throw PackageError{item.file + ": " + where + what};
}

// Accepts exactly two numbers, whole or fractional: [12, 8.5] gives {12, 8.5}, while [12], [1, 2,
// 3] and ["12", 8] all fail. The key is passed only for the message.
Vec2 Pair(const json& v, const Package::ComponentItem& item, const std::string& where, const char* key) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        Fail(item, where, std::string("\"") + key + "\" must be [number, number]");
    return {v[0].get<float>(), v[1].get<float>()};
}

Color ColorOf(const json& v, const Package::ComponentItem& item, const std::string& where) {
    // A value that is not a string takes the same failure path as a string that does not parse.
    // The message then shows its JSON text through dump().
    auto c = v.is_string() ? ParseColor(v.get<std::string>()) : std::nullopt;
    if (!c)
        Fail(item, where, "\"" + (v.is_string() ? v.get<std::string>() : v.dump()) + "\" is not a colour \"#rrggbb\"");
    return *c;
}

// Maps a string member to an enum value by exact, case-sensitive match. A missing key gives the
// fallback, but a present key with an unknown value throws instead of falling back. E is deduced
// from the fallback, since the nested braces of the choices cannot supply it.
template <class E>
E Choice(const json& c, const char* key, std::initializer_list<std::pair<const char*, E>> choices, E fallback,
         const Package::ComponentItem& item, const std::string& where) {
    if (!c.contains(key))
        return fallback;
    const std::string v = c[key].is_string() ? c[key].get<std::string>() : c[key].dump();
    for (const auto& [name, value] : choices)
        if (v == name)
            return value;
    // Collects the accepted names for the message, for example "left, center, right", so a new
    // choice shows up in the error text without further work.
    std::string list;
    for (const auto& [name, value] : choices) list += std::string(list.empty() ? "" : ", ") + name;
    Fail(item, where, std::string("\"") + key + "\" is \"" + v + "\", not one of " + list);
}

// Runs on an item's root in Build and again on a component child in Child. When the child's entry
// has no "overflow", the early return leaves whatever scrolling the item itself set up.
void Overflow(Component& target, const json& c, const Package::ComponentItem& item, const std::string& where) {
    if (!c.contains("overflow"))
        return;
    const std::string o = c["overflow"].get<std::string>();
    if (o == "scroll")
        target.EnableScroll(ScrollDirection::Vertical);
    else if (o == "scroll-horizontal")
        target.EnableScroll(ScrollDirection::Horizontal);
    else if (o != "visible" && o != "hidden")
        Fail(item, where, "\"overflow\" is \"" + o + "\", not one of visible, hidden, scroll, scroll-horizontal");
}

// Serves both text and input children. The caller sets the field's size first, and the text goes
// in last, once format, line mode and auto-size are all in place.
void TextFields(TextField& t, const json& c, const Package::ComponentItem& item, const std::string& where) {
    // Starting from the field's current format means each key left out keeps the value the field
    // already had.
    TextFormat f = t.format();
    if (c.contains("font"))
        f.font = c["font"].get<std::string>();
    f.size = c.value("fontSize", f.size);
    f.bold = c.value("bold", f.bold);
    f.lineSpacing = c.value("lineSpacing", f.lineSpacing);
    if (c.contains("color"))
        f.color = ColorOf(c["color"], item, where);
    f.align = Choice(c, "align", {{"left", AlignH::Left}, {"center", AlignH::Center}, {"right", AlignH::Right}},
                     f.align, item, where);
    f.valign = Choice(c, "valign", {{"top", AlignV::Top}, {"middle", AlignV::Middle}, {"bottom", AlignV::Bottom}},
                      f.valign, item, where);
    t.SetFormat(f);
    // Single-line mode defaults to the field's own setting, so a subclass can bring a different
    // one. Ellipsis and auto-size are instead reset to off and None when their keys are absent.
    t.SetSingleLine(c.value("singleLine", t.singleLine()));
    t.SetEllipsis(c.value("ellipsis", false));
    t.SetAutoSize(Choice(c, "autoSize",
                         {{"none", AutoSize::None}, {"both", AutoSize::Both}, {"height", AutoSize::Height},
                          {"shrink", AutoSize::Shrink}},
                         AutoSize::None, item, where));
    if (auto* input = t.As<TextInput>()) {
        input->SetPrompt(c.value("prompt", std::string()));
        input->SetMaxLength(c.value("maxLength", 0));
    }
    t.SetText(c.value("text", std::string()));
}

}  // namespace

// Turns a reference into an item of this package, or throws in the name of the item that holds the
// reference. The result is never null, so callers can pass it straight to Build.
const Package::ComponentItem& ObjectBuilder::Resolve(const std::string& ref, const Package::ComponentItem& owner,
                                                     const std::string& where) {
    const Package::ComponentItem* found = package.FindComponent(ref);
    if (!found)
        Fail(owner, where, "no component item \"" + ref + "\" in package " + package.name());
    return *found;
}

// Makes the root, then fills it in an order later steps depend on: controllers, children,
// overflow, the settings of the root's own type, transitions, and last the gears. Transition
// targets and gear checks both need the finished child tree. Child calls back into this method for
// component children and list entries, so a whole tree is built depth first. Any problem throws
// PackageError and the partly built tree is freed by its unique_ptr.
std::unique_ptr<Component> ObjectBuilder::Build(const Package::ComponentItem& item) {
    // Stops an item that contains itself, directly or through others, from recursing without end.
    // With depth starting at 0, 32 nested items pass and the 33rd throws.
    if (++depth > kMaxDepth)
        Fail(item, "", "components nest deeper than 32 (does a component contain itself?)");
    const json& d = item.doc;
    const std::string kind = d.value("extends", "component");
    std::unique_ptr<Component> root;
    if (kind == "component")
        root = std::make_unique<Component>();
    else if (kind == "button")
        root = std::make_unique<Button>();
    else if (kind == "label")
        root = std::make_unique<Label>();
    else if (kind == "progressbar")
        root = std::make_unique<ProgressBar>();
    else if (kind == "slider")
        root = std::make_unique<Slider>();
    else
        Fail(item, "", "\"extends\" is \"" + kind + "\", not one of component, button, label, progressbar, slider");
    root->SetName(item.name);
    // The address is the package id and item id joined without a separator. A list entry later
    // replaces it with the reference it was made from.
    root->SetResourceURL("ui://" + package.id() + item.id);
    if (d.contains("size")) {
        const Vec2 s = Pair(d["size"], item, "", "size");
        root->SetSize(s.x, s.y);
    }
    if (d.contains("color"))
        root->SetColor(ColorOf(d["color"], item, ""));
    // A missing "controllers" list becomes an empty array, so the loop simply does nothing. The
    // same holds for "transitions" below.
    Controllers(*root, Member(d, "controllers"), item);
    if (d.contains("children"))
        Children(*root, d["children"], item);
    Overflow(*root, d, item, "");
    // As<> tests the type of the finished root, so these blocks do nothing for a plain component.
    if (auto* button = root->As<Button>()) {
        button->SetMode(Choice(d, "mode",
                               {{"common", ButtonMode::Common}, {"check", ButtonMode::Check}, {"radio", ButtonMode::Radio}},
                               ButtonMode::Common, item, ""));
        button->SetSound(d.value("sound", std::string()));
        // Comes after Controllers, so any controller the item defines for itself is already on the
        // button.
        button->EnsureController();
    }
    if (auto* label = root->As<Label>()) {
        if (d.contains("title"))
            label->SetTitle(d["title"].get<std::string>());
        else if (TextField* t = label->titleField())
            label->SetTitle(t->text());
    }
    if (auto* bar = root->As<ProgressBar>()) {
        bar->SetMax(d.value("max", 100.0));
        bar->SetValue(d.value("value", 0.0));
    }
    // Must follow Children, because each key frame's target is looked up by path in the tree.
    Transitions(*root, Member(d, "transitions"), item);
    CheckGears(*root, item);
    // Pages were selected before any child existed, so the gears are applied here, once for each
    // controller, to bring the children to the state of the selected pages. CheckGears runs first
    // so that a gear with an unknown controller is reported.
    for (int i = 0; i < root->NumControllers(); ++i) root->ApplyGears(*root->GetControllerAt(i));
    // Lowered on the way out so that siblings do not add up: forty components side by side in one
    // parent reach only one level more than the parent. A throw skips this line, so a builder that
    // has failed keeps its raised depth.
    --depth;
    return root;
}

// Each controller needs a non-empty name, unique on this component, and at least one page. Nested
// components may reuse a name, since only the target itself is asked.
void ObjectBuilder::Controllers(Component& target, const json& list, const Package::ComponentItem& item) {
    for (const json& c : list) {
        const std::string name = c.value("name", std::string());
        if (name.empty())
            Fail(item, "", "every controller needs a \"name\"");
        if (target.GetController(name))
            Fail(item, "controller \"" + name + "\": ", "defined twice");
        std::vector<std::string> pages;
        for (const json& p : Member(c, "pages")) pages.push_back(p.get<std::string>());
        if (pages.empty())
            Fail(item, "controller \"" + name + "\": ", "needs \"pages\"");
        Controller& ctrl = target.AddController(name, pages);
        // The first page is selected by default. With three pages, 0 to 2 are accepted and 3
        // fails.
        const int selected = c.value("selected", 0);
        if (selected < 0 || selected >= ctrl.PageCount())
            Fail(item, "controller \"" + name + "\": ", "\"selected\" is outside its pages");
        ctrl.setSelectedIndex(selected);
    }
}

// Shared by item roots and groups. Children are added in the order of the array, and each one is
// complete, with its own subtree and common settings, before it joins its parent.
void ObjectBuilder::Children(Component& target, const json& list, const Package::ComponentItem& item) {
    if (!list.is_array())
        Fail(item, "", "\"children\" must be an array");
    for (const json& c : list) target.AddChild(Child(c, item));
}

// Makes one child from its "type", applies what is special to that type, and leaves the shared
// keys to Common at the end. The owner is the item whose JSON is being read. It stays the same
// through nested groups and is used for error messages, while component children and list entries
// switch to their own item inside Build.
std::unique_ptr<Component> ObjectBuilder::Child(const json& c, const Package::ComponentItem& owner) {
    if (!c.is_object())
        Fail(owner, "", "every child must be an object");
    const std::string name = c.value("name", std::string());
    // The place prefix for all messages about this child. An unnamed child shows up as child "".
    const std::string where = "child \"" + name + "\": ";
    const std::string type = c.value("type", std::string());
    std::unique_ptr<Component> out;
    if (type == "group") {
        out = std::make_unique<Component>();
        // Sized before its members join, so that their relations start from the group's size.
        if (c.contains("size")) {
            const Vec2 s = Pair(c["size"], owner, where, "size");
            out->SetSize(s.x, s.y);
        }
        if (c.contains("children"))
            Children(*out, c["children"], owner);
    } else if (type == "graph") {
        auto g = std::make_unique<Graph>();
        g->SetShape(Choice(c, "shape",
                           {{"rect", GraphShape::Rect}, {"roundrect", GraphShape::RoundRect},
                            {"ellipse", GraphShape::Ellipse}, {"empty", GraphShape::Empty}},
                           GraphShape::Rect, owner, where));
        g->SetCornerRadius(c.value("radius", 0.0f));
        if (c.contains("line")) {
            const json& l = c["line"];
            if (!l.is_array() || l.size() != 2 || !l[0].is_number())
                Fail(owner, where, "\"line\" must be [width, \"#colour\"]");
            g->SetLine(l[0].get<float>(), ColorOf(l[1], owner, where));
        }
        out = std::move(g);
    } else if (type == "image") {
        auto img = std::make_unique<Image>();
        const std::string src = c.value("src", std::string());
        const ImageItem* found = package.FindImage(src);
        if (!found)
            Fail(owner, where, "no image item \"" + src + "\" in package " + package.name());
        img->SetSource(src, found);
        // The image starts at its design size. A "size" key replaces that later, in Common.
        img->SetSize(found->designWidth, found->designHeight);
        out = std::move(img);
    } else if (type == "text" || type == "input") {
        std::unique_ptr<TextField> t = type == "text" ? std::make_unique<TextField>() : std::make_unique<TextInput>();
        // Text gets its size before its content, and Common then leaves the size of text fields
        // alone.
        if (c.contains("size")) {
            const Vec2 s = Pair(c["size"], owner, where, "size");
            t->SetSize(s.x, s.y);
        }
        TextFields(*t, c, owner, where);
        out = std::move(t);
    } else if (type == "loader") {
        auto l = std::make_unique<Loader>();
        l->SetFill(Choice(c, "fill", {{"none", LoaderFill::None}, {"scale", LoaderFill::Scale}, {"scalefree", LoaderFill::ScaleFree}},
                          LoaderFill::Scale, owner, where));
        if (c.contains("size")) {
            const Vec2 s = Pair(c["size"], owner, where, "size");
            l->SetSize(s.x, s.y);
        }
        const std::string url = c.value("url", std::string());
        // An empty url is allowed and passed on as it is. Any other must be an item of this
        // package or be recognised by PackageOfURL, so a mistyped address fails here, while the
        // tree is built.
        if (!url.empty() && !package.HasURL(url) && !PackageOfURL(url))
            Fail(owner, where, "no item at \"" + url + "\"");
        l->SetURL(url);
        out = std::move(l);
    } else if (type == "list") {
        auto list = std::make_unique<List>();
        list->SetLayout(Choice(c, "layout", {{"column", ListLayout::Column}, {"row", ListLayout::Row}, {"pages", ListLayout::Pages}},
                               ListLayout::Column, owner, where));
        if (c.contains("size")) {
            const Vec2 s = Pair(c["size"], owner, where, "size");
            list->SetSize(s.x, s.y);
        }
        list->SetLineGap(c.value("lineGap", 0.0f));
        if (c.contains("scrollStep"))
            list->scrollPane()->SetScrollStep(c["scrollStep"].get<float>());
        const std::string item = c.value("item", std::string());
        // Called only for its check: the result is dropped, but an unknown default item throws
        // now, even when the list has no entries.
        if (!item.empty())
            Resolve(item, owner, where);
        list->SetDefaultItem(item);
        for (const json& entry : Member(c, "items")) {
            // An entry without its own "url" is made from the list's default item, so one list can
            // mix both kinds.
            const std::string url = entry.value("url", item);
            const Package::ComponentItem& made = Resolve(url, owner, where + "item: ");
            std::unique_ptr<Component> obj = Build(made);
            // Replaces the address set by Build with the reference as the JSON wrote it.
            obj->SetResourceURL(url);
            if (entry.contains("name"))
                obj->SetName(entry["name"].get<std::string>());
            // A title for an entry that is not a label is passed over, unlike on a component
            // child, where it is an error.
            if (entry.contains("title"))
                if (auto* label = obj->As<Label>())
                    label->SetTitle(entry["title"].get<std::string>());
            list->AddChild(std::move(obj));
        }
        list->SetLayout(list->layout());
        out = std::move(list);
    } else if (type == "component") {
        const std::string src = c.value("src", std::string());
        // The item is built in full first, with its own title, values and gears. The keys of this
        // child entry then override single settings of that one instance.
        out = Build(Resolve(src, owner, where));
        if (c.contains("title")) {
            if (auto* label = out->As<Label>())
                label->SetTitle(c["title"].get<std::string>());
            else
                Fail(owner, where, "\"title\" is only for buttons and labels");
        }
        // Unlike "title", the keys "icon" and "selected" are skipped without an error when the
        // component has no use for them.
        if (c.contains("icon"))
            if (auto* label = out->As<Label>())
                label->SetIcon(c["icon"].get<std::string>());
        if (c.contains("selected"))
            if (auto* button = out->As<Button>())
                button->SetSelected(c["selected"].get<bool>());
        // Only keys that are present are applied, so a bar keeps the max and value its item gave
        // it.
        if (auto* bar = out->As<ProgressBar>()) {
            if (c.contains("max"))
                bar->SetMax(c["max"].get<double>());
            if (c.contains("value"))
                bar->SetValue(c["value"].get<double>());
        }
        Overflow(*out, c, owner, where);
    } else {
        Fail(owner, where, "unknown type \"" + type + "\" (group, graph, image, text, input, loader, list, component)");
    }
    // Last, so that name, size and colour given on the child win over what the item or the image
    // supplied. The child still has no parent at this point.
    Common(*out, c, owner);
    return out;
}

// Applies the keys that all child types share. Keys left out keep the current value, which matters
// for component children, whose root was already set up by Build.
void ObjectBuilder::Common(Component& t, const json& c, const Package::ComponentItem& owner) {
    const std::string where = "child \"" + c.value("name", std::string()) + "\": ";
    if (c.contains("name"))
        t.SetName(c["name"].get<std::string>());
    if (c.contains("xy")) {
        const Vec2 p = Pair(c["xy"], owner, where, "xy");
        t.SetPosition(p.x, p.y);
    }
    // A text field already took its size before its text was set. Setting it again here would
    // overwrite a size the field may since have taken from its content.
    if (c.contains("size") && !t.As<TextField>()) {
        const Vec2 s = Pair(c["size"], owner, where, "size");
        t.SetSize(s.x, s.y);
    }
    if (c.contains("relations")) {
        auto r = ParseRelations(c["relations"].get<std::string>());
        if (!r)
            Fail(owner, where, "\"relations\" \"" + c["relations"].get<std::string>() + "\" names an unknown relation");
        t.SetRelations(*r);
    }
    t.SetVisible(c.value("visible", t.visible()));
    t.SetAlpha(c.value("alpha", t.alpha()));
    t.SetTouchable(c.value("touchable", t.touchable()));
    t.SetGrayed(c.value("grayed", t.grayed()));
    t.SetData(c.value("data", t.data()));
    // For text fields "color" is the text colour and already went into the format in TextFields.
    if (c.contains("color") && !t.As<TextField>())
        t.SetColor(ColorOf(c["color"], owner, where));
    // Gears are only stored here. Whether their controller exists can be told only once the child
    // hangs in its tree, so CheckGears does that at the end of Build.
    for (const json& g : Member(c, "gear")) {
        Gear gear;
        gear.controller = g.value("controller", std::string());
        if (gear.controller.empty())
            Fail(owner, where, "a gear needs a \"controller\"");
        for (const json& p : Member(g, "visible")) gear.visiblePages.push_back(p.get<int>());
        // JSON object keys are strings, so the page index arrives as text: "2" becomes page 2.
        // Only the properties named for a page are filled in.
        for (const auto& [page, v] : Member(g, "pages", true).items()) {
            Gear::Page gp;
            if (v.contains("alpha"))
                gp.alpha = v["alpha"].get<float>();
            if (v.contains("xy"))
                gp.position = Pair(v["xy"], owner, where, "xy");
            if (v.contains("color"))
                gp.color = ColorOf(v["color"], owner, where);
            if (v.contains("text"))
                gp.text = v["text"].get<std::string>();
            gear.pages[std::stoi(page)] = gp;
        }
        t.AddGear(std::move(gear));
    }
}

// Needs the children of the target in place. Each transition must have a name, and plays once by
// default. Labels map a name to a time.
void ObjectBuilder::Transitions(Component& target, const json& list, const Package::ComponentItem& item) {
    for (const json& t : list) {
        const std::string name = t.value("name", std::string());
        const std::string where = "transition \"" + name + "\": ";
        if (name.empty())
            Fail(item, "", "every transition needs a \"name\"");
        Transition& tr = target.AddTransition(name);
        tr.SetDefaultTimes(t.value("times", 1));
        for (const auto& [label, time] : Member(t, "labels", true).items()) tr.AddLabel(label, time.get<float>());
        for (const json& f : Member(t, "frames")) {
            KeyFrame k;
            k.target = f.value("target", std::string());
            // An empty target is accepted without a lookup. Any other must lead to an existing
            // child, which catches renamed children when the component is built.
            if (!k.target.empty() && !target.GetChildByPath(k.target))
                Fail(item, where, "no target \"" + k.target + "\"");
            k.property = Choice(f, "prop",
                                {{"visible", TweenProperty::Visible}, {"alpha", TweenProperty::Alpha}, {"x", TweenProperty::X},
                                 {"y", TweenProperty::Y}, {"xy", TweenProperty::XY}, {"color", TweenProperty::Color}},
                                TweenProperty::Alpha, item, where);
            k.time = f.value("time", 0.0f);
            k.duration = f.value("duration", 0.0f);
            k.ease = Choice(f, "ease",
                            {{"linear", Ease::Linear}, {"quadOut", Ease::QuadOut}, {"quadIn", Ease::QuadIn},
                             {"quadInOut", Ease::QuadInOut}, {"cubicOut", Ease::CubicOut}, {"backOut", Ease::BackOut}},
                            Ease::QuadOut, item, where);
            // Reads a JSON value according to k.property, so the property has to be set before the
            // first call. Alpha, x and y use only out.x, xy fills x and y, a colour fills all four
            // parts, and a bool becomes 1 or 0.
            auto value = [&](const json& v) {
                KeyFrame::Value out;
                switch (k.property) {
                case TweenProperty::Visible: out.x = v.get<bool>() ? 1.0f : 0.0f; break;
                case TweenProperty::XY: {
                    const Vec2 p = Pair(v, item, where, "xy");
                    out.x = p.x;
                    out.y = p.y;
                    break;
                }
                case TweenProperty::Color: {
                    const Color c = ColorOf(v, item, where);
                    out = {c.r, c.g, c.b, c.a};
                    break;
                }
                default: out.x = v.get<float>();
                }
                return out;
            };
            if (k.property == TweenProperty::Visible) {
                if (!f.contains("value"))
                    Fail(item, where, "a visible key frame needs \"value\"");
                k.to = value(f["value"]);
                // The start is the opposite of the goal: for "value": true, to.x is 1 and from.x
                // is 0.
                k.from = {k.to.x != 0 ? 0.0f : 1.0f};
                // Visibility has nothing between its two states, so any "duration" read above is
                // dropped.
                k.duration = 0;
            } else {
                if (!f.contains("to"))
                    Fail(item, where, "a key frame needs \"to\"");
                k.to = value(f["to"]);
                // Records whether a start value was given, so that a missing "from" can be told
                // from a real start of 0.
                k.hasFrom = f.contains("from");
                if (k.hasFrom)
                    k.from = value(f["from"]);
            }
            tr.AddKeyFrame(k);
        }
    }
}

// Walks all descendants with an explicit stack and requires each gear's controller on some
// ancestor, not just the direct parent, so a gear inside a group can name a controller of the item
// around it. The root's own gears are not looked at: they are added by Common after Build returns,
// and are checked when the enclosing item is built.
void ObjectBuilder::CheckGears(const Component& root, const Package::ComponentItem& item) {
    std::vector<const Component*> todo;
    for (int i = 0; i < root.NumChildren(); ++i) todo.push_back(root.GetChildAt(i));
    while (!todo.empty()) {
        const Component* c = todo.back();
        todo.pop_back();
        for (const Gear& g : c->gears()) {
            bool found = false;
            // Stops at the nearest ancestor that has the controller, or at the top of the tree.
            for (const Component* p = c->Parent(); p && !found; p = p->Parent()) found = p->GetController(g.controller);
            if (!found)
                Fail(item, "child \"" + c->Name() + "\": ", "the gear names controller \"" + g.controller +
                                                                "\", which no component above it has");
        }
        for (int i = 0; i < c->NumChildren(); ++i) todo.push_back(c->GetChildAt(i));
    }
}

}  // namespace engine::ui
