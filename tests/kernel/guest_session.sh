#!/bin/bash
# PID 1 of the test VM, on the host's root (read-only): gives the guest
# places to write, starts udevd with the project's rule from the source
# tree, loads the USB/IP host controller, runs the checks and powers off.
# Whatever happens, the VM ends: a failure here is a line in the results.
export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
mount -t proc proc /proc
mount -t sysfs sysfs /sys
for word in $(cat /proc/cmdline); do
  case $word in
    morvik.src=*) src=${word#morvik.src=} ;;
    morvik.build=*) build=${word#morvik.build=} ;;
    morvik.results=*) results=${word#morvik.results=} ;;
  esac
done

end_vm() {
  sync
  echo o > /proc/sysrq-trigger
  sleep 10
}

echo 1 > /proc/sys/kernel/sysrq
for dir in /tmp /run /var /root; do mount -t tmpfs -o mode=0755 tmpfs "$dir"; done
chmod 1777 /tmp
mkdir -p /dev/pts /dev/shm /run/udev/rules.d /var/tmp /run/lock
chmod 1777 /var/tmp /dev/shm
ln -s /run /var/run
mount -t devpts devpts /dev/pts
mount -t tmpfs tmpfs /dev/shm
if ! mount -t 9p -o trans=virtio,version=9p2000.L,cache=none results "$results"; then
  echo "guest: cannot mount the results folder" > /dev/console
  end_vm
fi
ip link set lo up
hostname morvik-vm

exec > "$results/guest.log" 2>&1
echo "guest: kernel $(uname -r), $(nproc) CPUs"
bash "$src/tests/kernel/guest_checks.sh" "$src" "$build" "$results/checks"
echo "guest: checks ended with status $?"
end_vm
