#pragma once
// The error every archive read failure becomes: the message is always the
// reader's fixed text "文件读取发生错误"; the underlying failure is its cause.
#include <stdexcept>
#include <string>

namespace letterfall {

class ContentReadError : public std::runtime_error {
 public:
  static constexpr const char* kMessage = "文件读取发生错误";

  explicit ContentReadError(std::string cause)
      : std::runtime_error(kMessage), cause_(std::move(cause)) {}

  const std::string& Cause() const { return cause_; }
  // "文件读取发生错误: <cause>", for logs and the content commands.
  std::string Describe() const { return std::string(kMessage) + ": " + cause_; }

 private:
  std::string cause_;
};

}  // namespace letterfall
