/*
 * Reads an XML template into a tree of detached nodes and sets the fields of their components.
 * Read starts at BuildDefinition; BuildNode, MakeNode and Apply then call one another down the
 * elements, with a Scope for each use of a shorthand or an XML file. Field values are not set on
 * the way but queued as assignments. Once the tree stands, Read carries these out in order, hands
 * layers down and runs the hooks. A TemplateReader serves one file, since its members hold the
 * state of that single reading.
 */
#include "engine/scene/templates/template.h"

#include <fmt/format.h>

#include <deque>
#include <set>

#include "engine/scene/lifecycle.h"
#include "engine/scene/templates/cloner.h"
#include "engine/scene/templates/template_fields.h"

namespace engine {
namespace {

using markup::Attributes;
using markup::Source;

// Also what ends two shorthands that use each other, as MakeNode looks only for one that uses
// itself.
constexpr int kMaxDepth = 200;
constexpr std::string_view kWithPrefix = "With.";

template <class T>
std::optional<T> TakeValue(Attributes& attributes, std::string_view name, const Source& source) {
  const std::optional<std::string> text = markup::Take(attributes, name);
  if (!text) return std::nullopt;
  T value{};
  if (!ParseValue(*text, value)) source.Fail(fmt::format("{}: \"{}\" is not a value that it can have", name, *text));
  return value;
}

// Whether an element adds a child to the node that encloses it, rather than changing that node.
bool MakesNodes(const Source& source) {
  return !markup::IsFieldElement(source) && !source.Name().starts_with(kWithPrefix) && source.Name() != "At";
}

// Builds the whole tree first and sets the fields afterwards, so that a reference can point forwards.
class TemplateReader {
 public:
  Shared<Template> Read(const Shared<XmlFile>& file) {
    const Source root{file, file->Root()};
    Attributes no_arguments;
    if (!BuildDefinition(root, root, scopes_.emplace_back(), no_arguments, nullptr)) root.Fail("there is no root");
    for (const Assignment& assignment : assignments_) Assign(assignment);
    InheritLayers(result_->Root());
    for (const Ref<Component>& component : result_->Root().GetAllInTree<Component>()) {
      RunHook(*component, &Component::OnFieldsSet);
    }
    return result_;
  }

 private:
  // One use of a shorthand or of a file.
  struct Scope {
    markup::Parameters parameters;
    Source definition;
    // The element that uses it, and the scope in which that stands.
    Source use;
    Scope* outer = nullptr;
    // Set once a Slot element has placed the children of the use; BuildNode then keeps Apply from
    // building them a second time.
    bool slot_is_filled = false;
  };

  // The fields that one element sets.
  struct Assignment {
    Node* node;
    // Empty if the fields may be those of any component on the node.
    Ref<Component> only;
    Attributes attributes;
    Source source;
    const Scope* scope;
  };

  // None if the element is left out.
  Node* BuildNode(const Source& source, Scope& scope, Node* parent) {
    std::optional<Attributes> attributes = library_->Expand(source, scope.parameters);
    if (!attributes) return nullptr;
    if (++depth_ > kMaxDepth) source.Fail("the elements are nested too deeply");

    // If MakeNode opens a scope for this element, it gets this index, as that happens before
    // anything inside is built.
    const size_t own_scope = scopes_.size();
    Node* node = MakeNode(source, scope, *attributes, parent);
    if (node) {
      const bool has_slot = own_scope < scopes_.size() && scopes_[own_scope].slot_is_filled;
      // For a shorthand, the root of its definition has been through here already, so what the use
      // sets comes later and wins.
      Apply(source, scope, std::move(*attributes), *node, !has_slot);
    }
    --depth_;
    return node;
  }

  Node* MakeNode(const Source& source, Scope& scope, Attributes& attributes, Node* parent) {
    if (source.Name() == "Include") return Include(source, scope, attributes, parent);

    const Ptr<const Source> shorthand = library_->Shorthand(source.Name());
    // Inside its own definition a shorthand's name means the component: a Define named Light may
    // have a Light as its root.
    if (shorthand && shorthand->element != scope.definition.element) {
      return BuildDefinition(*shorthand, source, scope, attributes, parent);
    }

    Node& node = Adopt(Node::CreateDetached(std::string(source.Name())), parent);
    // Any other name must be that of a component, whose fields Assign looks through first.
    if (source.Name() != "Node" && source.Name() != "Scene")
      own_components_[&node] = TypeOf(source.Name(), source).add(node);
    return &node;
  }

  Node& Adopt(Node& node, Node* parent) {
    if (parent) {
      node.SetParent(parent);
    } else {
      // Held from the start, so that a failure further on destroys the half-built tree along with
      // the reader.
      result_ = MakeShared<Template>(node);
    }
    return node;
  }

  Node* Include(const Source& source, Scope& scope, Attributes& attributes, Node* parent) {
    const std::string path = markup::Take(attributes, "src").value_or("");
    // An asset of another kind is copied as it is. XML is built anew for each use, since
    // parameters and slots differ from one use to the next.
    if (!Assets::HasFile(path, ".xml")) return &Adopt(Cloner::Copy(Require<Template>(path, source)->Root()), parent);

    const Shared<XmlFile> file = Require<XmlFile>(path, source);
    // Follows the uses outwards: if a.xml includes b.xml and that includes a.xml, the second step
    // meets a.xml and fails. The outermost scope has no file, hence the test for one.
    for (const Scope* outer = &scope; outer; outer = outer->outer) {
      if (outer->definition.file && outer->definition.file->Name() == file->Name()) {
        source.Fail(fmt::format("\"{}\" includes itself", path));
      }
    }
    return BuildDefinition({file, file->Root()}, source, scope, attributes, parent);
  }

  template <class T>
  static Shared<T> Require(std::string_view path, const Source& source) {
    try {
      return Assets::Require<T>(path);
    } catch (const ContentError& error) {
      source.Fail(error.what());
    }
  }

  // Builds a <Define>, a <Template> or a file's plain root, taking its parameters out of `arguments`.
  Node* BuildDefinition(const Source& definition, const Source& use, Scope& outer, Attributes& arguments,
                        Node* parent) {
    // The file being read counts as its own use, which leaves `use` empty: a Slot then has no
    // children to place.
    const bool is_used = use.element != definition.element;
    Scope& scope =
        scopes_.emplace_back(Scope{.definition = definition, .use = is_used ? use : Source(), .outer = &outer});
    if (definition.Name() != "Define" && definition.Name() != "Template") return BuildNode(definition, scope, parent);

    for (const pugi::xml_attribute parameter : definition.element.attributes()) {
      if (definition.Name() == "Define" && std::string_view(parameter.name()) == "name") continue;
      // With size="1" here, a use with size="3" mass="2" makes the parameter 3; mass stays in
      // `arguments`, for Apply to set on the built node.
      scope.parameters[parameter.name()] = markup::Take(arguments, parameter.name()).value_or(parameter.value());
    }
    const std::vector<Source> roots = definition.Children();
    if (roots.size() != 1) definition.Fail("a definition has exactly one root");
    return BuildNode(roots.front(), scope, parent);
  }

  void Apply(const Source& source, Scope& scope, Attributes attributes, Node& node, bool with_child_nodes) {
    SetNodeAttributes(node, attributes, source);
    assignments_.push_back({&node, nullptr, std::move(attributes), source, &scope});
    for (const Source& child : source.Children()) {
      if (MakesNodes(child)) {
        if (with_child_nodes) BuildChild(child, scope, node);
      } else if (!markup::IsFieldElement(child)) {
        // Field elements are passed over, as FieldSetter reads them from the source later.
        Change(child, scope, node);
      }
    }
  }

  void BuildChild(const Source& child, Scope& scope, Node& parent) {
    if (child.Name() != "Slot") {
      BuildNode(child, scope, &parent);
      return;
    }
    scope.slot_is_filled = true;
    // These were written where the use stands, so they are built with the parameters of the outer
    // scope. At and With elements among them are left to the Apply of the use.
    for (const Source& given : scope.use.Children()) {
      if (MakesNodes(given)) BuildChild(given, *scope.outer, parent);
    }
  }

  // Carries out an <At> or a <With.…>.
  void Change(const Source& source, Scope& scope, Node& node) {
    std::optional<Attributes> attributes = library_->Expand(source, scope.parameters);
    if (!attributes) return;
    if (source.Name() == "At") {
      const std::string path = markup::Take(*attributes, "path").value_or("");
      // Carried out at once, so the path reaches only nodes built so far, such as those of the
      // definition or of elements further up.
      const Ref<Node> target = markup::FindBySteps(node, path);
      if (!target) source.Fail(fmt::format("path: \"{}\" leads to no node", path));
      return Apply(source, scope, std::move(*attributes), *target, true);
    }
    const ComponentType& type = TypeOf(source.Name().substr(kWithPrefix.size()), source);
    Ref<Component> component = type.get(node);
    // A component that is there already is changed, so a With on a use can adjust one that the
    // definition added.
    if (!component) component = type.add(node);
    if (const auto enabled = TakeValue<bool>(*attributes, "enabled", source)) component->SetEnabled(*enabled);
    if (std::ranges::any_of(source.Children(), std::not_fn(markup::IsFieldElement))) {
      source.Fail("a component holds only fields");
    }
    assignments_.push_back({&node, component, std::move(*attributes), source, &scope});
  }

  static const ComponentType& TypeOf(std::string_view name, const Source& source) {
    const Ptr<const ComponentType> type = Registry<ComponentType>::Find(name);
    if (!type) source.Fail(fmt::format("there is no component or shorthand \"{}\"", name));
    return *type;
  }

  void SetNodeAttributes(Node& node, Attributes& attributes, const Source& source) {
    if (auto name = markup::Take(attributes, "name")) node.SetName(std::move(*name));
    if (auto tag = markup::Take(attributes, "tag")) node.SetTag(std::move(*tag));
    if (const auto position = TakeValue<Vec3>(attributes, "position", source)) node.SetLocalPosition(*position);
    if (const auto rotation = TakeValue<Quat>(attributes, "rotation", source)) node.SetLocalRotation(*rotation);
    if (const auto scale = TakeValue<Vec3>(attributes, "scale", source)) node.SetLocalScale(*scale);
    if (const auto active = TakeValue<bool>(attributes, "active", source)) node.SetActive(*active);
    if (const auto name = markup::Take(attributes, "layer")) {
      const std::optional<int> layer = LayerNamed(*name);
      if (!layer) source.Fail(fmt::format("there is no layer \"{}\"", *name));
      node.SetLayer(*layer);
      // Remembered so that InheritLayers does not overwrite it.
      with_own_layer_.insert(&node);
    }
  }

  void Assign(const Assignment& assignment) {
    std::vector<Field> fields;
    const auto add = [&](Component* component) {
      if (component) std::ranges::copy(FieldsOf(*component), std::back_inserter(fields));
    };
    if (assignment.only) {
      add(assignment.only.get());
    } else {
      // FindField takes the first match: the element's own component comes first, then the others
      // from the end of the list backwards. If the node of a Light element also has a Body, and
      // both have a size, size means the Light's.
      add(own_components_[assignment.node].get());
      const auto components = assignment.node->ComponentList();
      std::for_each(components.rbegin(), components.rend(), [&](const auto& each) { add(each.get()); });
    }
    markup::FieldSetter(*assignment.node, *library_, assignment.scope->parameters)
        .Set(fields, assignment.attributes, assignment.source);
  }

  void InheritLayers(const Node& parent) {
    for (Node* child : parent.ChildList()) {
      // Set before going deeper, so that a layer reaches down through nodes that name none.
      if (!with_own_layer_.contains(child)) child->SetLayer(parent.Layer());
      InheritLayers(*child);
    }
  }

  Shared<markup::Library> library_ = Assets::Require<markup::Library>("Styles");
  Shared<Template> result_;
  // A deque, as assignments and inner scopes keep pointers to its elements while more are added at
  // the end.
  std::deque<Scope> scopes_;
  std::vector<Assignment> assignments_;
  std::map<const Node*, Ref<Component>> own_components_;
  std::set<const Node*> with_own_layer_;
  int depth_ = 0;
};

Shared<Template> LoadTemplate(const AssetFile& file) {
  return TemplateReader().Read(MakeShared<XmlFile>(file.name, file.bytes));
}

}  // namespace

REGISTER_ASSET_LOADER(Template, ".xml", LoadTemplate);

Ref<Node> Instantiate(std::string_view template_path, Ref<Node> parent) {
  const Shared<Template> source = Assets::Load<Template>(template_path);
  return source ? source->Instantiate(std::move(parent)) : nullptr;
}

}  // namespace engine
