#include <gtest/gtest.h>

#include "engine/scene_tree.hpp"

using namespace td;

namespace {

// Records every hook call into a shared log, so order rules can be asserted.
struct Probe : Node {
  std::vector<std::string>* log;
  Probe(std::string n, std::vector<std::string>* l) : Node(std::move(n)), log(l) {}
  void _ready() override { log->push_back("ready " + name); }
  void _process(double) override { log->push_back("process " + name); }
  void _physics_process(double) override { log->push_back("physics " + name); }
  void _exit_tree() override { log->push_back("exit " + name); }
};

}  // namespace

TEST(SceneTree, FrameOrderPhysicsBeforeProcessInTreeOrder) {
  std::vector<std::string> log;  // outlives the tree, whose teardown still logs exits
  SceneTree tree;
  auto a = std::make_unique<Probe>("A", &log);
  a->make_child<Probe>("A1", &log);
  tree.root()->add_child(std::move(a));
  tree.root()->make_child<Probe>("B", &log);
  log.clear();
  tree.frame(SceneTree::PHYSICS_DT);
  EXPECT_EQ(log, (std::vector<std::string>{"physics A", "physics A1", "physics B", "process A", "process A1",
                                           "process B"}));
}
