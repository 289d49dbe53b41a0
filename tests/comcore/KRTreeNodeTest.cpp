/*
 * Builds a small tree and checks that child lists, parent links and sibling look-ups stay in step
 * as nodes are added, moved and removed. The test holds its own pointers, so detached nodes can
 * still be examined.
 */
#include "KRTreeNode.h"

#include <gtest/gtest.h>

namespace {
std::shared_ptr<KRMenuData> titled(const char* title)
{
    auto d = std::make_shared<KRMenuData>();
    d->setTitleStr(title);
    return d;
}
} // namespace

TEST(KRTreeNode, SiblingsAndParents)
{
    auto root = KRTreeNode::initWithData(titled("root"));
    auto a = KRTreeNode::initWithData(titled("a"), root);
    auto b = KRTreeNode::initWithData(titled("b"), root);
    // Children given at creation get their parent link too, as checked below.
    auto c = KRTreeNode::initWithData(titled("c"), nullptr, {KRTreeNode::initWithData(titled("c1"))});
    root->addChild(c);

    ASSERT_EQ(root->numberOfChildren(), 3);
    EXPECT_EQ(a->nextNode(), b);
    EXPECT_EQ(b->nextNode(), c);
    EXPECT_EQ(c->nextNode(), nullptr);
    EXPECT_EQ(root->nextNode(), nullptr);
    EXPECT_EQ(c->children().front()->parent(), c);
    EXPECT_EQ(c->children().front()->nodeData()->titleStr(), "c1");

    // Moving a node takes it out of its old parent.
    b->addChild(a);
    EXPECT_EQ(root->numberOfChildren(), 2);
    EXPECT_EQ(a->parent(), b);

    root->removeAllChild();
    EXPECT_EQ(root->numberOfChildren(), 0);
    EXPECT_EQ(b->parent(), nullptr);
    // A sibling is found through the parent, so a detached node has none.
    EXPECT_EQ(b->nextNode(), nullptr);
}
