#pragma once
// An object template (a prefab), loaded by resource path from
// assets/resources/<path>.json. A template may name a "parent" template and
// override it. Loaded templates are cached for the process.
#include <memory>
#include <string>
#include <string_view>

namespace eng {

struct TemplateData;

class Template {
 public:
  Template() = default;
  // Loads (or takes from the cache) the template; throws LoadError.
  static Template load(std::string_view resourcePath);

  bool empty() const { return !data_; }
  explicit operator bool() const { return !empty(); }
  const std::string& path() const;
  const TemplateData& data() const { return *data_; }

  bool operator==(const Template& other) const { return data_ == other.data_; }

 private:
  std::shared_ptr<const TemplateData> data_;
};

}  // namespace eng
