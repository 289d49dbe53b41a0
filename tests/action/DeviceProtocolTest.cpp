// The command transport on an in-process bus: exact request records and
// report bytes of every primitive.
#include "FakeBackend.h"
#include "KRDeviceRequester.h"
#include "MorvikTransport/DeviceProtocol.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<uint8_t>;

// Connects the real requester to a fake mouse and makes it the one the transport functions use, so
// a test can call them and compare what was sent.
class DeviceProtocol : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto backend = std::make_unique<FakeBackend>();
        // The fake mouse shares dev with the fixture, so requests can still be inspected after the
        // backend has moved into the requester.
        backend->initial = {FakeBackend::mouse(1, dev)};
        req = std::make_unique<KRDeviceRequester>(std::move(backend));
        ASSERT_TRUE(req->listenDevWithVid(0x12CF, 0x0200));
        MorvikAction::sysDeviceReq = req.get();
    }
    // The global is a plain pointer to req, which dies with the fixture.
    void TearDown() override { MorvikAction::sysDeviceReq = nullptr; }

    // Checks request i as a HID SET_REPORT to interface 0, carrying an 8-byte feature report with
    // id 0.
    void expectSet(size_t i, const Bytes& bytes)
    {
        ASSERT_LT(i, dev->requests.size());
        const RecordedRequest& r = dev->requests[i];
        EXPECT_EQ(r.bmRequestType, 0x21);
        EXPECT_EQ(r.bRequest, 9);
        EXPECT_EQ(r.wValue, 0x0300);
        EXPECT_EQ(r.wIndex, 0);
        EXPECT_EQ(r.wLength, 8);
        EXPECT_EQ(r.data, bytes);
    }

    std::shared_ptr<FakeDevice> dev = std::make_shared<FakeDevice>();
    std::unique_ptr<KRDeviceRequester> req;
};

} // namespace

TEST_F(DeviceProtocol, WriteByte)
{
    EXPECT_TRUE(MorvikAction::checkListenDev());
    MorvikAction::setAdrrData(0x5A, 0x3B41);
    ASSERT_EQ(dev->requests.size(), 1u);
    // The value sits between the address halves: low byte 0x41, value 0x5A, high byte 0x3B.
    expectSet(0, {0xDE, 0x41, 0x5A, 0x3B, 0, 0, 0, 0});
}

TEST_F(DeviceProtocol, ReadByteAsksThenFetchesTheAnswer)
{
    // The value read comes back in byte 1 of the answer.
    dev->answer = {0xDF, 0x77, 0, 0x01, 0, 0, 0, 0};
    EXPECT_EQ(MorvikAction::getAdrrDataWithAddr(0x010E), 0x77);
    ASSERT_EQ(dev->requests.size(), 2u);
    expectSet(0, {0xDF, 0x0E, 0x00, 0x01, 0, 0, 0, 0});
    const RecordedRequest& get = dev->requests[1];
    // The second request is the matching GET_REPORT, device to host.
    EXPECT_EQ(get.bmRequestType, 0xA1);
    EXPECT_EQ(get.bRequest, 1);
    EXPECT_EQ(get.wValue, 0x0300);
    EXPECT_EQ(get.wIndex, 0);
    EXPECT_EQ(get.wLength, 8);
}

TEST_F(DeviceProtocol, ReadWithoutAnswerGivesZero)
{
    // A failed transfer yields 0, which a caller cannot tell from a stored 0.
    dev->failWith = 32;
    EXPECT_EQ(MorvikAction::getAdrrDataWithAddr(0x010E), 0);
}

TEST_F(DeviceProtocol, ControlCommands)
{
    MorvikAction::refreshDeviceData();
    MorvikAction::resetDev();
    MorvikAction::setProfileToDevice(3);
    // Three calls make four requests, because switching the profile sends two.
    ASSERT_EQ(dev->requests.size(), 4u);
    expectSet(0, {0xC4, 0x00, 0, 0, 0, 0, 0, 0});
    expectSet(1, {0xC4, 0x01, 0, 0, 0, 0, 0, 0});
    // Writes address 140, the one getFWProfile() reads, before the switch command; the low three
    // bits of 0x53 are slot 3.
    expectSet(2, {0xDE, 140, 0x53, 0x00, 0, 0, 0, 0});
    expectSet(3, {0xC4, 0x07, 0x03, 0, 0, 0, 0, 0});
}

TEST_F(DeviceProtocol, ActiveProfileIsLowThreeBits)
{
    // 0x54 masked with 7 leaves 4.
    dev->answer = {0xDF, 0x54, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(MorvikAction::getFWProfile(), 4);
    expectSet(0, {0xDF, 140, 0, 0, 0, 0, 0, 0});
}

TEST_F(DeviceProtocol, NothingIsSentWithoutTheMouse)
{
    // TearDown() clearing the pointer again does no harm.
    MorvikAction::sysDeviceReq = nullptr;
    EXPECT_FALSE(MorvikAction::checkListenDev());
    uint8_t report[8] = {0xC4};
    EXPECT_FALSE(MorvikAction::SetCommand(report, 8));
    MorvikAction::setAdrrData(1, 2);
    EXPECT_EQ(MorvikAction::getAdrrDataWithAddr(2), 0);
    EXPECT_TRUE(dev->requests.empty());
}
