// Reads the structure of a screen definition: the root element and its children in
// order, the templates and their instances, and the configuration values. What each
// element key means is read by element_fields.cpp.
#include "platform/scene/scene_loader.h"

#include <algorithm>

#include "platform/scene/element_fields.h"
#include "platform/scene/json_document.h"

namespace tp {
namespace {

using json = nlohmann::json;

// The keys read here rather than as element fields.
constexpr std::string_view kElementKeys[] = {"name", "template", "children"};
// Only the root object is read with this list. Templates and children get kElementKeys, so a
// "templates" or "config" key on them is not announced as structural to ApplyElementFields.
constexpr std::string_view kRootKeys[] = {"name", "template", "children", "templates", "config"};

// Levels in the tree, counting the element itself: 1 for an element without children.
int Height(const Element& element) {
    int height = 0;
    for (const auto& child : element.Children()) height = std::max(height, Height(*child));
    return height + 1;
}

int Count(const Element& element) {
    int count = 1;
    for (const auto& child : element.Children()) count += Count(*child);
    return count;
}

// Instantiate places the copy under the temporary holder. Detach takes it out again, so that the
// copy outlives the holder and has no parent when the caller adds it to the tree.
std::unique_ptr<Element> DeepCopy(const Element& source) {
    Element holder;
    holder.Instantiate(source);
    return holder.Child(0)->Detach();
}

// The empty parent of a root or a template gives the bare name, without a leading '/'.
std::string JoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// Reads one document into m_scene. The element readers return null and the others false on
// failure, with the message already in m_error, so callers pass the failure up without adding to
// it. The element count runs across the templates and the root tree together.
class SceneReader {
public:
    SceneReader(std::string_view fileName, const SpriteCatalogue* sprites)
        : m_fileName(fileName), m_sprites(sprites) {}

    Result<Scene> Read(const json& document) {
        if (!document.is_object()) return FileError("the file must hold one element object");
        if (const auto templates = document.find("templates"); templates != document.end()) {
            if (!templates->is_array())
                return FileError("\"templates\" must be an array of elements");
            // A template joins the list only once it is completely read, so it can use the ones
            // before it but neither itself nor a later one. This rules out endless expansion.
            for (size_t i = 0; i < templates->size(); ++i)
                if (!ReadTemplate((*templates)[i], i)) return Error{m_error};
        }
        if (const auto config = document.find("config"); config != document.end())
            if (!ReadConfig(*config)) return Error{m_error};
        // The root comes after the templates because its elements look them up by name while being
        // read.
        m_scene.root = ReadElement(document, "element", "", "(root)", 1, kRootKeys);
        if (!m_scene.root) return Error{m_error};
        // Moves the tree out of the reader, so a reader serves for a single Read.
        return std::move(m_scene);
    }

private:
    std::string_view m_fileName;
    const SpriteCatalogue* m_sprites;
    Scene m_scene;
    int m_elementCount = 0;
    std::string m_error;

    Error FileError(const std::string& problem) const {
        return Error{std::string(m_fileName) + ": " + problem};
    }

    // Records the error: "home.json: element 'Home/Buttons/Arcade': <problem>".
    std::nullptr_t Fail(std::string_view kind, const std::string& path,
                        const std::string& problem) {
        m_error =
            std::string(m_fileName) + ": " + std::string(kind) + " '" + path + "': " + problem;
        // The null converts to an empty unique_ptr, which lets the element readers write "return
        // Fail(...)".
        return nullptr;
    }

    // Counts elements before they are created; a refusal leaves the count as it was. A template of
    // 300 elements takes 300 where it is defined and 300 more for each instance: 65 instances
    // bring it to 19800, and the next would make 20100 and is refused.
    bool Reserve(int elements) {
        if (m_elementCount + elements > kMaxSceneElements) return false;
        m_elementCount += elements;
        return true;
    }

    bool ReadTemplate(const json& object, size_t index) {
        auto element =
            ReadElement(object, "template", "", "[" + std::to_string(index) + "]", 1, kElementKeys);
        if (!element) return false;
        // Must come before the push_back, or the new template would find itself.
        if (m_scene.Template(element->name)) {
            Fail("template", element->name, "another template has this name");
            return false;
        }
        m_scene.templates.push_back(std::move(element));
        return true;
    }

    // `label` names the element in errors until its own name is known.
    std::unique_ptr<Element> ReadElement(const json& object, std::string_view kind,
                                         const std::string& parentPath, const std::string& label,
                                         int depth, std::span<const std::string_view> structural) {
        if (!object.is_object()) return Fail(kind, label, "an element must be an object");
        const auto name = object.find("name");
        if (name == object.end() || !name->is_string() ||
            name->get_ref<const std::string&>().empty())
            return Fail(kind, label, "\"name\" must be a non-empty string");
        const std::string& ownName = name->get_ref<const std::string&>();
        const std::string path = JoinPath(parentPath, ownName);
        // Element::Find reads '/' as a step down the tree.
        if (ownName.find('/') != std::string::npos)
            return Fail(kind, path, "\"name\" must not contain '/'");
        // Checked before any child is read, so this recursion itself stops at the limit.
        if (depth > kMaxSceneDepth) return Fail(kind, path, DepthProblem());

        // The order makes overrides work: first the copy of the template, then the object's own
        // name in place of the template's, then its fields over the copied ones.
        auto element = NewElement(object, kind, path, depth);
        if (!element) return nullptr;
        element->name = ownName;
        if (Problem problem = ApplyElementFields(object, *element, m_sprites, structural))
            return Fail(kind, path, *problem);

        // For an instance, these children are added to the ones copied from the template.
        if (const auto children = object.find("children"); children != object.end()) {
            if (!children->is_array())
                return Fail(kind, path, "\"children\" must be an array of elements");
            for (size_t i = 0; i < children->size(); ++i) {
                // Until its name is read, the third child of 'Home' appears in errors as
                // 'Home/[2]'.
                auto child = ReadElement((*children)[i], kind, path,
                                         JoinPath(path, "[" + std::to_string(i) + "]"), depth + 1,
                                         kElementKeys);
                // The child has recorded the error under its own, more exact path.
                if (!child) return nullptr;
                element->AddChild(std::move(child));
            }
        }
        return element;
    }

    // A fresh element, or a deep copy of the template the object names.
    std::unique_ptr<Element> NewElement(const json& object, std::string_view kind,
                                        const std::string& path, int depth) {
        const auto templateName = object.find("template");
        if (templateName == object.end()) {
            if (!Reserve(1)) return Fail(kind, path, CountProblem());
            return std::make_unique<Element>();
        }
        if (!templateName->is_string())
            return Fail(kind, path, "\"template\" must be the name of a template");
        const std::string& wanted = templateName->get_ref<const std::string&>();
        const Element* source = m_scene.Template(wanted);
        if (!source)
            return Fail(kind, path,
                        "unknown template \"" + wanted +
                            "\" (templates must be listed in \"templates\" before their use)");
        // The copy's top element sits at `depth` itself, hence the -1. At depth 60 a template of
        // height 5 reaches level 64 and fits; one of height 6 would reach 65.
        if (depth - 1 + Height(*source) > kMaxSceneDepth) return Fail(kind, path, DepthProblem());
        // Reserved before copying, so an instance over the limit costs no memory.
        if (!Reserve(Count(*source))) return Fail(kind, path, CountProblem());
        return DeepCopy(*source);
    }

    static std::string DepthProblem() {
        return "elements nested more than " + std::to_string(kMaxSceneDepth) + " deep";
    }
    static std::string CountProblem() {
        return "more than " + std::to_string(kMaxSceneElements) + " elements in the file";
    }

    // Values set before a failure stay in m_scene, but Read then returns only the error.
    bool ReadConfig(const json& config) {
        if (!config.is_object()) {
            m_error = FileError("\"config\" must be an object of controllers").message;
            return false;
        }
        for (const auto& [controller, fields] : config.items()) {
            if (!fields.is_object()) return ConfigFail(controller, "must be an object of fields");
            for (const auto& [field, value] : fields.items()) {
                auto read = ConfigValueOf(value);
                if (!read) {
                    // Names the value as "controller.field" in the message.
                    return ConfigFail(
                        std::string(controller).append(".").append(field),
                        "must be a number, a boolean, a string or an array of strings");
                }
                m_scene.config.Set(controller, field, std::move(*read));
            }
        }
        return true;
    }

    bool ConfigFail(const std::string& what, std::string_view problem) {
        m_error = std::string(m_fileName);
        m_error.append(": config '").append(what).append("': ").append(problem);
        return false;
    }

    // Integers are stored as double too, so GetInt and GetFloat can both read them. Null, an
    // object or an array with any item that is not a string gives nullopt; an empty array is an
    // empty list of strings.
    static std::optional<ConfigValue> ConfigValueOf(const json& value) {
        if (value.is_number()) return ConfigValue(std::in_place_type<double>, value.get<double>());
        if (value.is_boolean()) return ConfigValue(std::in_place_type<bool>, value.get<bool>());
        if (value.is_string())
            return ConfigValue(std::in_place_type<std::string>, value.get<std::string>());
        if (!value.is_array()) return std::nullopt;
        std::vector<std::string> strings;
        for (const json& item : value) {
            if (!item.is_string()) return std::nullopt;
            strings.push_back(item.get<std::string>());
        }
        return ConfigValue(std::move(strings));
    }
};

}  // namespace

// The pointer is to the element, not to the vector's slot, so it stays valid when more templates
// are added.
const Element* Scene::Template(std::string_view name) const {
    for (const auto& element : templates)
        if (element->name == name) return element.get();
    return nullptr;
}

Result<Scene> ParseScene(std::string_view text, std::string_view fileName,
                         const SpriteCatalogue* sprites) {
    auto document = ParseJsonDocument(text, fileName);
    // This error already names the file and goes up unchanged.
    if (!document) return document.Failure();
    return SceneReader(fileName, sprites).Read(document.Value());
}

Result<Scene> LoadSceneFile(const std::string& path, const SpriteCatalogue* sprites) {
    auto text = ReadTextFile(path);
    if (!text) return text.Failure();
    // The path serves as the file name in errors.
    return ParseScene(text.Value(), path, sprites);
}

}  // namespace tp
